#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and starts the installed program, offscreen, from
# an unrelated folder: it must find its control libraries through its run path and keep
# running, and its sounds must stand where it looks for them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
cwd=$(mktemp -d)
trap 'rm -rf "$prefix" "$cwd"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[[ -x $prefix/games/kavrim ]] || fail "no program in games/"
[[ $(readlink "$prefix/bin/kavrim") == ../games/kavrim ]] || fail "bin/kavrim does not lead to games/kavrim"
for lib in runtime Cifrel Letrel display Cifrax Letrax; do
  compgen -G "$prefix/lib/kavrim/lib$lib.so.*" >/dev/null || fail "lib$lib missing from lib/kavrim"
done
for wave in jugar premio loro stop slot_payoff juegosup Megapot sorpresa about; do
  # The program looks for its sounds in ../share/games/kavrim from its own folder.
  [[ -f $prefix/games/../share/games/kavrim/$wave.wav ]] || fail "$wave.wav missing"
done
for size in 48x48 64x64 128x128 256x256; do
  [[ -f $prefix/share/icons/hicolor/$size/apps/org.kavrim.Kavrim.png ]] || fail "no $size icon"
done
[[ -f $prefix/share/icons/hicolor/scalable/apps/org.kavrim.Kavrim.svg ]] || fail "no scalable icon"
[[ -f $prefix/share/applications/org.kavrim.Kavrim.desktop ]] || fail "no desktop entry"
[[ -f $prefix/share/metainfo/org.kavrim.Kavrim.metainfo.xml ]] || fail "no metainfo"
[[ -f $prefix/share/man/man6/kavrim.6 ]] || fail "no manual page"

if ldd "$prefix/games/kavrim" | grep -q "not found"; then
  ldd "$prefix/games/kavrim" >&2
  fail "the installed program misses a library"
fi
# The build's own folder must play no part: move out of the way of its run path.
ldd "$prefix/games/kavrim" | grep -q "$build" && fail "the installed program still uses the build's libraries"

cd "$cwd"
status=0
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 4 "$prefix/bin/kavrim" || status=$?
# 124: still running when the time was up, as a game should be.
[[ $status -eq 124 ]] || fail "the installed program ended with status $status"
[[ -f KRVMvalues.ram ]] && fail "the program wrote its values file without being played"
echo "installed tree starts and finds its libraries and sounds"

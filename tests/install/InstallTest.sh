#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and starts the installed program the way the menu
# entry does, offscreen, from an unrelated folder: it must find its control libraries
# through its run path and keep running, and its sounds must stand where it looks for them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
cwd=$(mktemp -d)
trap 'rm -rf "$prefix" "$cwd"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[[ -x $prefix/games/kavrim ]] || fail "no program in games/"
# A game lives in games/ alone, as Debian wants it.
[[ -e $prefix/bin ]] && fail "something was installed in bin/: $(ls "$prefix/bin")"
# The controls are private: in a folder of their own under the architecture's lib/, which
# the dynamic linker's cache leaves alone.
libs=$(dirname "$(find "$prefix/lib" -name 'libCifrax.so.*' -print -quit)")
[[ $(basename "$libs") == kavrim ]] || fail "the display libraries are not in a private kavrim folder: $libs"
for lib in runtime Cifrel Letrel display Cifrax Letrax; do
  compgen -G "$libs/lib$lib.so.*" >/dev/null || fail "lib$lib missing from $libs"
done
for wave in jugar premio loro stop slot_payoff juegosup Megapot sorpresa about; do
  # The program looks for its sounds in ../share/games/kavrim from its own folder.
  [[ -f $prefix/games/../share/games/kavrim/$wave.wav ]] || fail "$wave.wav missing"
done
for size in 48x48 64x64 128x128 256x256; do
  [[ -f $prefix/share/icons/hicolor/$size/apps/org.kavrim.Kavrim.png ]] || fail "no $size icon"
done
[[ -f $prefix/share/icons/hicolor/scalable/apps/org.kavrim.Kavrim.svg ]] || fail "no scalable icon"
entry=$prefix/share/applications/org.kavrim.Kavrim.desktop
[[ -f $entry ]] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
[[ -f $prefix/share/metainfo/org.kavrim.Kavrim.metainfo.xml ]] || fail "no metainfo"
# Debian's documents go compressed; the compressed page must still read as a manual page.
grep -q '^\.TH KAVRIM 6' <<<"$(zcat "$prefix/share/man/man6/kavrim.6.gz")" || fail "no compressed manual page"
grep -q '^\.SH NOMBRE' <<<"$(zcat "$prefix/share/man/es/man6/kavrim.6.gz")" || fail "no Spanish manual page"
# The installed program finds its catalogues in its data folder: its help in English.
[[ -f $prefix/share/games/kavrim/translations/kavrim_en.qm ]] || fail "no English catalogue"
LANGUAGE=en "$prefix/games/kavrim" --help | grep -q '^Usage: kavrim' || fail "the installed program's help is not in English"
grep -q '^kavrim (' <<<"$(zcat "$prefix/share/doc/kavrim/changelog.gz")" || fail "no changelog"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$prefix/share/doc/kavrim/copyright" || fail "no machine-readable copyright file"

if ldd "$prefix/games/kavrim" | grep -q "not found"; then
  ldd "$prefix/games/kavrim" >&2
  fail "the installed program misses a library"
fi
# The build's own folder must play no part: move out of the way of its run path.
ldd "$prefix/games/kavrim" | grep -q "$build" && fail "the installed program still uses the build's libraries"

# The menu entry names the installed program by its full path, whatever the prefix.
command=$(sed -n 's/^Exec=//p' "$entry")
[[ $command == "$prefix/games/kavrim" ]] || fail "the desktop entry starts '$command', not $prefix/games/kavrim"

cd "$cwd"
# It starts as from the menu and plays on: once it says it is ready to play (its start-up spin
# over, its pictures drawn), it is still running, until it is told to end.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES="kavrim.start.info=true" \
  "$command" 2>"$cwd/start.log" &
game=$!
give_up=$((SECONDS + 120))
until grep -q '^kavrim.start: ready' "$cwd/start.log"; do
  if ! kill -0 "$game" 2>/dev/null; then
    status=0
    wait "$game" || status=$?
    fail "the installed program ended with status $status before it was ready to play: $(tail -n 5 start.log)"
  fi
  ((SECONDS < give_up)) || { kill "$game"; fail "gave up waiting for the installed program to be ready to play after 120 s"; }
  sleep 0.1
done
kill "$game"
wait "$game" || true
[[ -f KRVMvalues.ram ]] && fail "the program wrote its values file without being played"
echo "installed tree starts and finds its libraries and sounds"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package and reads it back: the program, its libraries and its sounds in
# place, and dependencies found from the libraries it links.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -B "$out" >/dev/null)
deb=$(compgen -G "$out/kavrim_*.deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q "libqt6widgets6" <<<"$depends" || { echo "package: no Qt dependency found" >&2; exit 1; }
grep -q "libsdl2-mixer" <<<"$depends" || { echo "package: no SDL2_mixer dependency found" >&2; exit 1; }
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/kavrim ./usr/lib/kavrim/libCifrax.so.2 ./usr/share/games/kavrim/jugar.wav \
         ./usr/share/applications/org.kavrim.Kavrim.desktop; do
  grep -q " $f" <<<"$contents" || { echo "package: $f missing" >&2; exit 1; }
done
echo "package $(basename "$deb") holds the game"

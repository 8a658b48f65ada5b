#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package and reads it back: the program, its libraries and its sounds in
# place, dependencies found from the libraries it links, and nothing for Debian's own
# checker, lintian, to object to.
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
grep -q "qt6-translations-l10n" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  { echo "package: Qt's own catalogues are not recommended" >&2; exit 1; }
contents=$(dpkg-deb -c "$deb")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for f in ./usr/games/kavrim ./usr/lib/$multiarch/kavrim/libCifrax.so.2 ./usr/share/games/kavrim/jugar.wav \
         ./usr/share/applications/org.kavrim.Kavrim.desktop ./usr/share/doc/kavrim/copyright \
         ./usr/share/games/kavrim/translations/kavrim_en.qm ./usr/share/man/es/man6/kavrim.6.gz; do
  grep -q " $f" <<<"$contents" || { echo "package: $f missing" >&2; exit 1; }
done
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.kavrim.Kavrim.desktop)
grep -qx 'Exec=/usr/games/kavrim' <<<"$entry" || { echo "package: the menu entry does not start /usr/games/kavrim" >&2; exit 1; }

# Not one finding, down to the pedantic and the informational ones (such as a program built
# without Debian's hardening flags): lintian prints nothing then (beyond its own caution when
# run as root).
command -v lintian >/dev/null || { echo "package: lintian is missing (scripts/setup.sh installs it)" >&2; exit 1; }
status=0
findings=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" 2>&1) || status=$?
findings=$(grep -v 'running with root privileges' <<<"$findings" || true)
if ((status)) || [[ -n $findings ]]; then
  echo "$findings" >&2
  echo "package: lintian objects to $(basename "$deb") (status $status)" >&2
  exit 1
fi
echo "package $(basename "$deb") holds the game and passes lintian"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, whatever the build and the tests need and is not there
# yet. Quiet and quick when everything is in place.
#   scripts/setup.sh          everything
#   scripts/setup.sh build    what configuring and building every tree needs
#   scripts/setup.sh tests    what only running the tests needs (the servers and clients they
#                             start, the checkers they run): scripts/test.sh installs it while
#                             the first tree builds
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config dpkg-dev git python3
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools
  qt6-charts-dev libqt6opengl6-dev
  libsdl2-mixer-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev fonts-dejavu-core
  clang-14 libclang-rt-14-dev
)
test_packages=(
  qt6-wayland qt6-translations-l10n
  xvfb xauth xdotool imagemagick openbox x11-utils weston
  dbus at-spi2-core python3-pyatspi
  chromium
  desktop-file-utils appstream lintian reuse clang-format
  slurm-wlm munge
  stress-ng
)
case ${1:-all} in
  build) packages=("${build_packages[@]}") ;;
  tests) packages=("${test_packages[@]}") ;;
  all) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [build|tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  # One update a run: the second half of a split set-up finds the lists fresh.
  [[ ${KAVRIM_APT_UPDATED:-} ]] || "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds one preset of CMakePresets.json:
#   scripts/build.sh PRESET [--target TARGET]... [extra CMake options...]
# The presets are default (build/), debug (build-debug/), sanitize (build-sanitize/) and
# fuzz (build-fuzz/); a build folder's name is taken for its preset. Without --target the
# whole tree is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=$1; shift
case $preset in
  build) preset=default ;;
  build-*) preset=${preset#build-} ;;
esac
options=() targets=()
while (($#)); do
  case $1 in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done
cd "$root"
cmake --preset "$preset" "${options[@]}" >/dev/null
cmake --build --preset "$preset" "${targets[@]}"

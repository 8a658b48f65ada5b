# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# Sourced by scripts/test.sh and scripts/stress.sh, with $root set to the tree: what they
# need to run the sanitized programs they start themselves, the fuzz targets and the soak.

# sanitizer_options exports the sanitizers' run-time options. They are written once, for
# the tests, as the environment of the sanitize test preset in CMakePresets.json.
sanitizer_options() {
  local settings setting
  settings=$(python3 - "$root/CMakePresets.json" <<'PYTHON'
import json, sys
for preset in json.load(open(sys.argv[1]))["testPresets"]:
    if preset["name"] == "sanitize":
        for name, value in preset["environment"].items():
            print(f"{name}={value}")
PYTHON
  )
  [[ -n $settings ]] || { echo "no sanitizer options in the sanitize test preset" >&2; return 1; }
  while IFS= read -r setting; do export "${setting?}"; done <<<"$settings"
}

# fuzz_targets prints the fuzz targets the fuzz tree builds, one a line, without their
# _fuzz ending: tests/fuzz/CMakeLists.txt lists them in build-fuzz/fuzz-targets.
fuzz_targets() {
  sed 's/_fuzz$//' "$root/build-fuzz/fuzz-targets"
}

# fuzz_options TARGET prints the libFuzzer options of one fuzz target, one a line: its
# dictionary, and what tests/fuzz/TARGET.options holds (a # starts a comment).
fuzz_options() {
  local dir="$root/tests/fuzz" target=$1
  [[ -f $dir/$target.dict ]] && echo "-dict=$dir/$target.dict"
  [[ -f $dir/$target.options ]] && grep -vE '^[[:space:]]*(#|$)' "$dir/$target.options"
  return 0
}

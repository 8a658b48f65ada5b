# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/test.sh and scripts/stress.sh, with $root set to the tree.
# fuzz_options TARGET prints the libFuzzer options of one fuzz target, one a line: its
# dictionary, and what tests/fuzz/TARGET.options holds (a # starts a comment).
fuzz_options() {
  local dir="$root/tests/fuzz" target=$1
  [[ -f $dir/$target.dict ]] && echo "-dict=$dir/$target.dict"
  [[ -f $dir/$target.options ]] && grep -vE '^[[:space:]]*(#|$)' "$dir/$target.options"
  return 0
}

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every program of the tree answers --help with its usage (in the desktop's language) and status 0, and refuses an
# unknown option with one line on the error output and status 2, without needing a display.
# Usage: check-help.sh PROGRAM...
status=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for program in "$@"; do
  name=$(basename "$program")
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >"$out" 2>"$err"
  code=$?
  if [ $code -ne 0 ] || ! grep -qiE "^(usage|uso):" "$out"; then
    echo "$name --help: status $code, no usage on the standard output"
    status=1
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --no-such-option >"$out" 2>"$err"
  code=$?
  if [ $code -ne 2 ] || [ "$(wc -l <"$err")" -ne 1 ] || [ -s "$out" ]; then
    echo "$name --no-such-option: status $code (2 wanted), error output:"
    cat "$err"
    status=1
  fi
done
exit $status

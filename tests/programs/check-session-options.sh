#!/bin/sh

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# kavrim's session options refuse what cannot be done before any window opens: one line on
# the error output, saying which line of a session and why, and status 2.
# Usage: check-session-options.sh KAVRIM
status=0
kavrim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'kavrim-session 1\nprogram 1.2.0\nseed 1\nspeed 0\nvalues 0 0 0 0 0 0 1 4 0 2 5 6 3 7 8 1 4 0 2 5 2 3 0 1 104729\n1 play\n= 1 0 0 1 0 0\n' >"$dir/good.session"
printf 'kavrim-session 1\nprogram 1.2.0\nseed 1\nspeed 0\nvalues 0 0 0 0 0 0 1 4 0 2 5 6 3 7 8 1 4 0 2 5 2 3 0 1 104729\n1 pla' >"$dir/cut.session"
printf 'kavrim-session 3\n' >"$dir/newer.session"

# expect "ARGUMENTS" "ERROR LINE"
expect() {
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY "$kavrim" $1 >"$dir/out" 2>"$dir/err"
  code=$?
  if [ $code -ne 2 ] || [ -s "$dir/out" ] || [ "$(cat "$dir/err")" != "$2" ]; then
    echo "kavrim $1: status $code (2 wanted), error output:"
    cat "$dir/err"
    echo "wanted: $2"
    status=1
  fi
}
expect "--replay $dir/missing.session" "kavrim: $dir/missing.session: No such file or directory"
expect "--replay $dir/cut.session" "kavrim: $dir/cut.session: line 6: cut short: the line has no end"
expect "--replay $dir/newer.session" \
  "kavrim: $dir/newer.session: line 1: a session of format version 3; this program reads version 1"
expect "--replay $dir" "kavrim: $dir: a folder, not a file"
expect "--replay-speed 2" "kavrim: --replay-speed goes with --replay FILE"
expect "--replay $dir/good.session --replay-speed 0.5" \
  "kavrim: bad value '0.5' for --replay-speed: 1 to 100 (see --help)"
expect "--replay $dir/good.session --replay-speed fast" \
  "kavrim: bad value 'fast' for --replay-speed: 1 to 100 (see --help)"
expect "--replay $dir/good.session --record $dir/other.session" \
  "kavrim: a replay starts from the session's own counters and records nothing: --replay goes without --values and --record"
expect "--replay $dir/good.session --values $dir/KRVMvalues.ram" \
  "kavrim: a replay starts from the session's own counters and records nothing: --replay goes without --values and --record"
expect "--from-play 3" "kavrim: --from-play goes with --replay FILE"
expect "--replay $dir/good.session --from-play 0" \
  "kavrim: bad value '0' for --from-play: a paid play, from 1 (see --help)"
expect "--replay $dir/good.session --from-play 2" "kavrim: --from-play 2: $dir/good.session holds 1 paid plays"
exit $status

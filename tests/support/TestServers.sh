# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that start servers of their own (set test_name first): a scratch
# folder, $work; the processes started, $pids, each stopped by its process id as the test
# ends, and the folder removed; `fail`, which says why with the end of every log in $work,
# and ends the test; `wait_until`; and `start_x_server`, `start_wayland_compositor`.

work=$(mktemp -d)
pids=()
stop_servers() {
  local pid
  # A process the test has stopped (kill -STOP) ends too.
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap stop_servers EXIT
fail() {
  echo "$test_name: $*"
  for log in "$work"/*.log; do [[ -s $log ]] && { echo "--- $(basename "$log")"; tail -20 "$log"; }; done
  exit 1
}

# wait_until WHAT SECONDS COMMAND...: runs COMMAND until it succeeds. A test waits for the
# state it needs, never for a time; SECONDS only bounds a wait that would never end, so it is
# generous for a busy machine, and the failure names WHAT was awaited.
wait_until() {
  local what=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < end)) || fail "gave up waiting for $what after $seconds s"
    sleep 0.05
  done
}

# start_x_server WIDTHxHEIGHT: an X server with a screen of that size, DISPLAY set to it.
start_x_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_until "the X server to start" 60 test -s "$work/display"
  export DISPLAY=:$(cat "$work/display")
}

# start_wayland_compositor WIDTHxHEIGHT: weston on its headless output of that size, drawn in
# memory so that weston-screenshooter can picture it; WAYLAND_DISPLAY and XDG_RUNTIME_DIR set
# to it.
start_wayland_compositor() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 --socket=test-wayland \
    --width="${1%x*}" --height="${1#*x}" >>"$work/weston.log" 2>&1 &
  pids+=($!)
  wait_until "the Wayland compositor to start" 60 test -S "$XDG_RUNTIME_DIR/test-wayland"
  export WAYLAND_DISPLAY=test-wayland
  unset DISPLAY
}

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that start servers of their own (set test_name first): a scratch
# folder, $work; the processes started, $pids, each stopped by its process id as the test
# ends, and the folder removed; `fail`, which says why with the end of every log in $work,
# and ends the test; and `start_x_server`.

work=$(mktemp -d)
pids=()
stop_servers() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap stop_servers EXIT
fail() {
  echo "$test_name: $*"
  for log in "$work"/*.log; do [[ -s $log ]] && { echo "--- $(basename "$log")"; tail -20 "$log"; }; done
  exit 1
}

# start_x_server WIDTHxHEIGHT: an X server with a screen of that size, DISPLAY set to it.
start_x_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || fail "the X server did not start"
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
  for _ in $(seq 200); do [[ -S $XDG_RUNTIME_DIR/test-wayland ]] && break; sleep 0.05; done
  [[ -S $XDG_RUNTIME_DIR/test-wayland ]] || fail "the Wayland compositor did not start"
  export WAYLAND_DISPLAY=test-wayland
  unset DISPLAY
}

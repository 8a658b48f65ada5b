#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the game the way a screen reader sees it: on an X server, a session bus and an
# accessibility bus of its own, the game started with Qt's accessibility on, and
# ScreenReaderCheck.py reading and pressing it over AT-SPI. Everything it starts it stops by
# process id. When a part of the session cannot start, the test fails and says which.
# Usage: ScreenReaderTest.sh KAVRIM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} != --inside ]]; then
  game=$(realpath "${1:?usage: ScreenReaderTest.sh KAVRIM}")
  for need in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$need" >/dev/null || { echo "screen reader test: $need is missing (scripts/setup.sh installs it)"; exit 1; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "screen reader test: python3-pyatspi is missing (scripts/setup.sh installs it)"; exit 1; }
  # The session bus's own complaints (no fd limit to raise as root) are no part of the result.
  dbus-run-session -- "$0" --inside "$game" 2>&1 | sed '/^dbus-daemon\[/d'
  exit "${PIPESTATUS[0]}"
fi

game=$2
test_name="screen reader test"
source "$here/../support/TestServers.sh"

start_x_server 1280x1024

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
# Asked whether the launcher is there yet, not for the bus itself, which would have the
# session bus start a launcher of its own that this script does not know of.
owned() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
wait_until "the accessibility bus launcher to start" 60 owned
bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null)
[[ $bus == *unix:* ]] || fail "the accessibility bus did not start (its launcher gives no address)"

mkdir -p "$work/home" "$work/state" "$work/config"
# Starts the game on a values file of the test's own, with a fresh home, state and settings.
start_game() {
  (cd "$work" && HOME="$work/home" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    exec "$game" --values "$1") >>"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}
stop_game() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
}

start_game "$work/KRVMvalues.ram"
timeout 600 /usr/bin/python3 "$here/ScreenReaderCheck.py" || fail "the game does not read as it should (above)"
stop_game

# A folder where the values file should be: the counters cannot be kept, and the notice says so.
mkdir "$work/unusable"
start_game "$work/unusable"
timeout 600 /usr/bin/python3 "$here/ScreenReaderCheck.py" --notice || fail "the notice does not read as it should (above)"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A size kept in kavrim.conf, perhaps on a larger screen, obeys the screen the game starts
# on, title bar included: on an X server with a window manager that frames the window, the
# game starts at the size kept where the framed window fits, and at the largest size that
# fits where it does not, its whole frame on the screen. Everything it starts it stops by
# process id; when the X server or the window manager cannot start, the test fails and says
# which.
# Usage: KeptSizeTest.sh KAVRIM
set -uo pipefail
game=$(realpath "${1:?usage: KeptSizeTest.sh KAVRIM}")
for need in Xvfb openbox xprop xwininfo xdotool; do
  command -v "$need" >/dev/null || { echo "kept size test: $need is missing (scripts/setup.sh installs it)"; exit 1; }
done

test_name="kept size test"
source "$(dirname "$0")/../support/TestServers.sh"

# An X server of the screen's size, and openbox framing its windows.
start_desktop() {
  start_x_server "$1"
  HOME="$work/home" openbox >>"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "the window manager did not start"
}

# The game's window as it stands: its client area's left, top, width and height, then its
# frame's left, right, top and bottom widths.
window_state() {
  local id=$1 info
  info=$(xwininfo -id "$id" 2>/dev/null) || return 1
  echo "$(awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
               /^  Width/ { w = $NF } /^  Height/ { h = $NF } END { print x, y, w, h }' <<<"$info")" \
    "$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)"
}

failures=0
# check SCREEN KEPT EXPECTED: the game started with window/size=KEPT (or none) on a screen
# of SCREEN; EXPECTED is a percentage when the kept size fits, "largest" otherwise.
check() {
  local screen=$1 kept=$2 expected=$3 id="" state="" last="" steady=0
  local width=${screen%x*} height=${screen#*x}
  mkdir -p "$work/config/kavrim"
  if [[ $kept == none ]]; then : >"$work/config/kavrim/kavrim.conf"; else
    printf '[window]\nsize=%s\n' "$kept" >"$work/config/kavrim/kavrim.conf"; fi
  (cd "$work" && HOME="$work/home" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    exec "$game" --values "$work/KRVMvalues.ram") >>"$work/game.log" 2>&1 &
  local game_pid=$!
  pids+=("$game_pid")
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name '^Mirvo Slot Machine$' 2>/dev/null | head -1)
    [[ -n $id ]] && break
    sleep 0.1
  done
  [[ -n $id ]] || fail "the game's window did not appear on $screen"
  # Framed, then fitted again if it must: the same for three seconds.
  for _ in $(seq 400); do
    state=$(window_state "$id")
    if [[ $state == "$last" && $(wc -w <<<"$state") == 8 ]]; then
      ((++steady >= 30)) && break
    else
      steady=0 last=$state
    fi
    sleep 0.1
  done
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  rm -f "$work/KRVMvalues.ram.lock"

  local x y w h fl fr ft fb
  read -r x y w h fl fr ft fb <<<"$state"
  [[ -n ${fb:-} ]] || fail "no framed window to measure on $screen: '$state'"
  local left=$((x - fl)) top=$((y - ft)) right=$((x + w + fr)) bottom=$((y + h + fb))
  local says="size $kept on $screen: frame $left,$top to $right,$bottom, machine $w wide"
  if ((left < 0 || top < 0 || right > width || bottom > height)); then
    echo "FAIL $says: the frame leaves the screen"
    ((++failures))
  elif [[ $expected == largest ]]; then
    # One per cent more (6.63 x 5.48 pixels) would not fit.
    if ((right - left + 7 <= width && bottom - top + 6 <= height)); then
      echo "FAIL $says: a larger machine would fit"
      ((++failures))
    else echo "ok   $says"; fi
  else
    local wanted=$(((663 * expected + 50) / 100))
    if ((w != wanted)); then
      echo "FAIL $says: the machine should be $wanted wide, at $expected %"
      ((++failures))
    else echo "ok   $says"; fi
  fi
}

start_desktop 1920x1080
check 1920x1080 200 largest # kept from a larger screen: 200 % would put the title bar above the screen
check 1920x1080 fit largest
check 1920x1080 150 150 # fits: kept as it is
start_desktop 1024x576
check 1024x576 none largest # no size kept: 100 %, unless the framed window does not fit

((failures == 0)) || fail "$failures of 4 starts did not fit the screen"

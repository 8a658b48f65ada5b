#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A size kept in kavrim.conf, perhaps on a larger screen, obeys the screen the game starts
# on, title bar included: on an X server with a window manager that frames the window, the
# game starts at the size kept where the framed window fits, and at the largest size that
# fits where it does not, its whole frame on the screen; so too when the window manager
# frames the window only long after the game has shown it (a slow or busy machine), and
# after full screen and back, where the window returns to the size and place it left. Each
# step waits for the state it needs, however long the machine takes, and says what it
# waited for when it gives up. Everything it starts it stops by process id; when the X
# server or the window manager cannot start, the test fails and says which.
# Usage: KeptSizeTest.sh KAVRIM
set -uo pipefail
game=$(realpath "${1:?usage: KeptSizeTest.sh KAVRIM}")
for need in Xvfb openbox xprop xwininfo xdotool; do
  command -v "$need" >/dev/null || { echo "kept size test: $need is missing (scripts/setup.sh installs it)"; exit 1; }
done

test_name="kept size test"
source "$(dirname "$0")/../support/TestServers.sh"

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# An X server of the screen's size, and openbox framing its windows.
start_desktop() {
  start_x_server "$1"
  HOME="$work/home" openbox >>"$work/openbox.log" 2>&1 &
  window_manager=$!
  pids+=("$window_manager")
  wait_until "the window manager to start" 60 wm_running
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


# The game's window as it stands: its client area's left, top, width and height, then its
# frame's left, right, top and bottom widths.
window_state() {
  local id=$1 info
  info=$(xwininfo -id "$id" 2>/dev/null) || return 1
  echo "$(awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
               /^  Width/ { w = $NF } /^  Height/ { h = $NF } END { print x, y, w, h }' <<<"$info")" \
    "$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)"
}

# start_game KEPT: the game started with window/size=KEPT in kavrim.conf (none: no size
# kept), telling its start's stages; its process in $game_pid.
start_game() {
  local kept=$1
  mkdir -p "$work/config/kavrim"
  if [[ $kept == none ]]; then : >"$work/config/kavrim/kavrim.conf"; else
    printf '[window]\nsize=%s\n' "$kept" >"$work/config/kavrim/kavrim.conf"; fi
  : >"$work/game.log"
  (cd "$work" && HOME="$work/home" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    QT_LOGGING_RULES="kavrim.start.info=true;kavrim.window.info=true" \
    exec "$game" --values "$work/KRVMvalues.ram") >>"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

stop_game() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  rm -f "$work/KRVMvalues.ram.lock"
}

game_ready() { grep -q '^kavrim.start: ready' "$work/game.log"; }
game_window() { id=$(xdotool search --name '^Mirvo Slot Machine$' 2>/dev/null | head -1) && [[ -n $id ]]; }

# verdict SCREEN EXPECTED: whether the window stands framed, whole on the screen and at the
# size expected (a percentage, or "largest": the largest that fits); what is wrong is left in
# $wrong, the window's measures in $says.
verdict() {
  local screen=$1 expected=$2 state x y w h fl fr ft fb
  local width=${screen%x*} height=${screen#*x}
  wrong="" says="no window"
  state=$(window_state "$id") || { wrong="no window to measure"; return 1; }
  read -r x y w h fl fr ft fb <<<"$state"
  says="unframed at $x,$y, machine $w wide"
  [[ -n ${fb:-} ]] || { wrong="the window is not framed"; return 1; }
  local left=$((x - fl)) top=$((y - ft)) right=$((x + w + fr)) bottom=$((y + h + fb))
  says="frame $left,$top to $right,$bottom, machine $w wide"
  if ((left < 0 || top < 0 || right > width || bottom > height)); then
    wrong="the frame leaves the screen"
  elif [[ $expected == largest ]]; then
    # One per cent more (6.63 x 5.48 pixels) would not fit.
    ((right - left + 7 <= width && bottom - top + 6 <= height)) && wrong="a larger machine would fit"
  elif ((w != (663 * expected + 50) / 100)); then
    wrong="the machine should be $(((663 * expected + 50) / 100)) wide, at $expected %"
  fi
  [[ -z $wrong ]]
}

# settle SCREEN EXPECTED WHAT: waits until the verdict is good; says ok or FAIL with WHAT.
settle() {
  local screen=$1 expected=$2 what=$3 end=$((SECONDS + 120))
  until verdict "$screen" "$expected"; do
    if ((SECONDS >= end)); then
      echo "FAIL $what: $says: $wrong (waited 120 s for it to change)"
      ((++failures))
      return 1
    fi
    sleep 0.1
  done
  echo "ok   $what: $says"
}

failures=0
# check SCREEN KEPT EXPECTED [slow]: the game started with KEPT on a screen of SCREEN;
# EXPECTED is a percentage when the kept size fits, "largest" otherwise. Slow: the window
# manager frames the game's window only once the game is ready to play, long after the game
# has shown it and fitted it to a screen it could not yet count the frame on.
check() {
  local screen=$1 kept=$2 expected=$3 slow=${4:-}
  [[ -n $slow ]] && kill -STOP "$window_manager"
  start_game "$kept"
  if [[ -n $slow ]]; then
    wait_until "the game to be ready to play, its window not yet framed" 180 game_ready
    kill -CONT "$window_manager"
  fi
  wait_until "the game's window on $screen" 120 game_window
  settle "$screen" "$expected" "size $kept on $screen${slow:+, framed late}"
  stop_game
}

# round_trips SCREEN KEPT EXPECTED N: N times into full screen and back with F11; each time
# the window comes back framed to the very place and size it left.
round_trips() {
  local screen=$1 kept=$2 expected=$3 trips=$4 before trip
  start_game "$kept"
  wait_until "the game's window on $screen" 120 game_window
  settle "$screen" "$expected" "size $kept on $screen, before full screen" || { stop_game; return; }
  wait_until "the game to be ready to play" 180 game_ready
  before=$(window_state "$id")
  full_screen() { xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
  back() { ! full_screen && [[ $(window_state "$id") == "$before" ]]; }
  for ((trip = 1; trip <= trips; ++trip)); do
    xdotool windowactivate --sync "$id" key F11 2>/dev/null
    wait_until "full screen, trip $trip at size $kept" 120 full_screen
    xdotool key F11
    local end=$((SECONDS + 120))
    until back; do
      if ((SECONDS >= end)); then
        echo "FAIL size $kept on $screen, full screen and back, trip $trip: '$(window_state "$id")' where it stood '$before'"
        ((++failures))
        stop_game
        return
      fi
      sleep 0.05
    done
  done
  echo "ok   size $kept on $screen: $trips times full screen and back, to '$before'"
  stop_game
}

start_desktop 1920x1080
check 1920x1080 200 largest # kept from a larger screen: 200 % would put the title bar above the screen
check 1920x1080 fit largest
check 1920x1080 150 150 # fits: kept as it is
check 1920x1080 200 largest slow
check 1920x1080 fit largest slow
start_desktop 1600x1000
round_trips 1600x1000 fit largest 50
round_trips 1600x1000 100 100 50
start_desktop 1024x576
check 1024x576 none largest # no size kept: 100 %, unless the framed window does not fit

((failures == 0)) || fail "$failures checks did not hold"

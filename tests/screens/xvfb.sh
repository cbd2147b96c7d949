# shellcheck shell=bash
# Sourced by the real-window tests (tests/screens, tests/smoke): a private X server, the
# game's window on it, screenshots, and a clean end. Scripts that source it set
# `set -euo pipefail` themselves.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# start_xvfb WIDTHxHEIGHT WORK: starts Xvfb on a free display (its pid in $xvfb) and points
# DISPLAY at it; the game's settings and data go under the folder WORK, never the user's.
#
# The display is picked at random from 1000..30999, not the lowest free one: tests run side
# by side, and a server leaving a display removes its socket as it goes, taking with it the
# socket of a new server that has just taken the same number; the new server then runs on
# with no client able to reach it. From 900 numbers, a full run still met it now and then.
start_xvfb() {
  local size=$1 work=$2 attempt
  for attempt in $(seq 20); do
    start_one_xvfb "$size" "$work" && break
    [ "$attempt" -lt 20 ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  done
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config"
  export XDG_DATA_HOME="$work/data"
}

# start_one_xvfb WIDTHxHEIGHT WORK: one try on a random display; fails when it is taken.
start_one_xvfb() {
  local size=$1 work=$2 number
  number=$((1000 + RANDOM % 30000))
  [ -e "/tmp/.X$number-lock" ] && return 1
  # -noreset: the server stays as it is when its last client leaves (xdpyinfo, below), so
  # that the game never connects while it resets; the runs without a window manager, where
  # no other client stays connected, are the ones that met "could not connect to display".
  Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -noreset 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do
    kill -0 "$xvfb" 2>/dev/null || break # the display was taken after all
    if xdpyinfo -display ":$number" >/dev/null 2>&1; then
      export DISPLAY=":$number"
      return 0
    fi
    sleep 0.05
  done
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  return 1
}

# game_window [PID]: waits up to 10 s for the game's window and prints its id; prints
# nothing if none shows, or as soon as the process PID has ended.
game_window() {
  local pid=${1:-} window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^Pasjans - FLORANTY$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && break
    sleep 0.05
  done
  echo "$window"
}

# shot: the whole screen into $work/shot.png. pixel X Y: the colour (r,g,b) of the client
# point (X, Y) of that shot, for a window whose client area begins at ($X, $Y).
shot() { xwd -root -silent | /usr/bin/convert xwd:- "$work/shot.png"; }
pixel() {
  /usr/bin/convert "$work/shot.png" -format "%[fx:int(255*p{$((X + $1)),$((Y + $2))}.r)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.g)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.b)]" info:
}

# close_game WINDOW PID: asks the window to close as the desktop does; the game must end
# by itself, with status 0.
close_game() {
  local window=$1 pid=$2 status=0
  python3 "$(dirname "${BASH_SOURCE[0]}")/../smoke/close-window.py" "$window"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end when its window was closed"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

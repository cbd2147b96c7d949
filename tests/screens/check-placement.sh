#!/usr/bin/env bash
# Starts the real game on the X server named by DISPLAY and checks where its window opens:
# always wholly inside the screen, frame included; and where given, the frame's top-left
# corner and the client area's size (in the screen's pixels).
#   check-placement.sh GAME [--at X,Y] [--client WxH] [--frame WxH]
set -euo pipefail
game=$1
shift
at="" client="" frame_size=""
while [ $# -gt 0 ]; do
  case $1 in
    --at) at=$2; shift 2 ;;
    --client) client=$2; shift 2 ;;
    --frame) frame_size=$2; shift 2 ;;
    *) echo "check-placement: unknown option $1" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/xvfb.sh"

"$game" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
window=$(game_window "$app")
[ -n "$window" ] || fail "no window appeared"
info() { xwininfo $1 | awk -v key="$2" -F: '$1 ~ key { gsub(/ /, "", $2); print $2 }'; }
screen_w=$(info -root "Width")
screen_h=$(info -root "Height")
managed=""
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && managed=yes

# measure: where the window lies now, frame included.
measure() {
  x=$(info "-id $window" "Absolute upper-left X")
  y=$(info "-id $window" "Absolute upper-left Y")
  w=$(info "-id $window" "Width")
  h=$(info "-id $window" "Height")
  # A window manager says how wide its frame is: left, right, top, bottom.
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null |
    awk -F'= ' 'NF > 1 { gsub(/,/, " ", $2); print $2; exit }')
  read -r left right top bottom <<<"$extents" || true
  left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
  fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
}
# placed: whether the window lies as expected; "$problem" says how it does not.
placed() {
  problem=""
  if [ -n "$managed" ] && [ -z "$extents" ]; then
    problem="the window manager has not framed the window"
  elif ! { [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$screen_w" ] &&
    [ $((fy + fh)) -le "$screen_h" ]; }; then
    problem="the window does not lie wholly on the screen"
  elif [ -n "$at" ] && [ "$fx,$fy" != "$at" ]; then
    problem="frame at $fx,$fy, expected $at"
  elif [ -n "$client" ] && [ "${w}x${h}" != "$client" ]; then
    problem="client ${w}x${h}, expected $client"
  elif [ -n "$frame_size" ] && [ "${fw}x${fh}" != "$frame_size" ]; then
    problem="frame ${fw}x${fh}, expected $frame_size"
  fi
  [ -z "$problem" ]
}

# A window manager frames the window, and the game fits it again once: waited for until the
# window lies as expected, for at most 10 s.
deadline=$((SECONDS + 10))
measure
until placed || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.05
  measure
done
echo "screen ${screen_w}x${screen_h}: frame ${fw}x${fh} at $fx,$fy; client ${w}x${h} at $x,$y"
[ -z "$problem" ] || fail "$problem"
echo "placement as expected"

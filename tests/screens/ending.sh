#!/usr/bin/env bash
# Starts the real game on the X server named by DISPLAY and ends it the hard ways:
#   ending.sh GAME clicks-then-close   20 quick clicks on "Rozdaj", then a close request
#                                      at once: the window is gone soon after the shuffle
#   ending.sh GAME destroyed           another program destroys the window
#   ending.sh GAME destroyed-in-deal   ... while the deal runs
# and checks that the game ended by itself, with status 0.
set -euo pipefail
game=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
close_window="$here/../smoke/close-window.py"
source "$here/xvfb.sh"
now_ms() { date +%s%3N; }

"$game" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
window=$(game_window "$app")
[ -n "$window" ] || fail "no window appeared"
sleep 0.5

# Waits up to $1 ms for the game to end; prints how long it took.
wait_for_end() {
  local start limit=$1
  start=$(now_ms)
  while kill -0 "$app" 2>/dev/null; do
    [ $(($(now_ms) - start)) -gt "$limit" ] && fail "the game still runs $limit ms later"
    sleep 0.02
  done
  echo $(($(now_ms) - start))
}

rozdaj=(mousemove --window "$window" 37 12)
case $case_name in
  clicks-then-close)
    xdotool "${rozdaj[@]}" click --repeat 20 --delay 25 1
    python3 "$close_window" "$window"
    # The shuffle started by the first click ends about a second after it; 20 clicks
    # served one after the other would keep the window some 20 s.
    took=$(wait_for_end 5000)
    echo "the window was gone $took ms after the close request"
    [ "$took" -le 3000 ] || fail "the close request waited $took ms"
    ;;
  destroyed)
    xdotool windowclose "$window"
    took=$(wait_for_end 3000)
    echo "the game ended $took ms after its window was destroyed"
    ;;
  destroyed-in-deal)
    xdotool "${rozdaj[@]}" click 1
    sleep 1.3 # the shuffle is over, the deal timer runs
    xdotool windowclose "$window"
    took=$(wait_for_end 3000)
    echo "the game ended $took ms after its window was destroyed mid-deal"
    ;;
  *) fail "unknown case $case_name" ;;
esac
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "ended cleanly"

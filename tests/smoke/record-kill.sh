#!/usr/bin/env bash
# A game killed between two moves comes back exactly: deal N is dealt with
# `floranty --deal N`, three moves of a shortest win are played with the keys, the process
# is killed with SIGKILL, and the game started again must show the same table, take the
# three moves back to the dealt table with "Cofnij", and keep the game as one game.
# Usage: record-kill.sh <floranty> <floranty-solve> <floranty-dealt-table> <N>
set -euo pipefail
game=$(realpath "$1")
solve=$(realpath "$2")
dealt_table=$(realpath "$3")
deal=$4
work=$(mktemp -d)
trap 'kill -9 "${app:-}" 2>/dev/null || true; kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/../screens/xvfb.sh"

table=$("$dealt_table" "$deal")
solution=$(echo "$table" | "$solve")
[[ $solution == win* ]] || fail "deal $deal has no win: $solution"
read -r -a moves <<<"${solution#*: }"

start_xvfb 1280x900 "$work"
record="$work/data/floranty/floranty.sqlite"
cd "$work"

start() {
  "$game" "$@" 2>>"$work/stderr" &
  app=$!
  window=$(game_window "$app")
  [ -n "$window" ] || fail "no window appeared: $(cat "$work/stderr")
$(kill -0 "$xvfb" 2>/dev/null && echo "Xvfb on $DISPLAY still runs" || echo "Xvfb on $DISPLAY has gone: $(cat "$work/xvfb.log")")"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
# The table below the toolbar strip, as it shows.
shot() {
  sleep 0.6
  xwd -root -silent | /usr/bin/convert xwd:- -crop "995x680+$X+$((Y + 29))" +repage "$work/$1.png"
}
same() { [ "$(/usr/bin/convert "$work/$1.png" "$work/$2.png" -compose difference -composite -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)" = 0 ]; }
sql() { python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchone()[0])' "$record" "$1"; }
frame_keys() {
  local p=$1
  if [ "$p" -le 10 ]; then echo $((p % 10)); else echo "$(((p - 5) % 10)) Down"; fi
}

start --deal "$deal"
sleep 2.5 # the shuffle and the deal
shot dealt
xdotool windowfocus --sync "$window"
for k in 0 1 2; do
  move=${moves[$k]}
  # shellcheck disable=SC2046
  xdotool key --delay 40 $(frame_keys "${move%-*}") space $(frame_keys "${move#*-}") Return
  sleep 0.4
done
xdotool mousemove $((X + 900)) $((Y + 660)) click 1 # a press on the bare table hides the frame
shot played
[ "$(sql 'SELECT count(*) FROM moves')" = 3 ] || fail "the three moves are not in the record"
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""

start
shot back
same played back || fail "the game came back with another table"
[ "$(sql 'SELECT count(*) FROM games')" = 1 ] || fail "the game was counted twice"
xdotool windowfocus --sync "$window"
xdotool key --delay 150 ctrl+z ctrl+z ctrl+z
shot undone
same dealt undone || fail "three undos did not walk back to the dealt table"
xdotool key ctrl+y # one move made again, then killed once more
shot redone
kill -9 "$app"
wait "$app" 2>/dev/null || true
start
shot again
same redone again || fail "the history and redo list did not come back"
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""

# A numbered deal wins over the game left open, which ends as one game given up.
start --deal "$((deal + 1))"
sleep 1
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""
stats=$("$game" --stats)
echo "$stats" | grep -q "^Rozegrane gry: 1$" || fail "not one game in the statistics: $stats"
echo "real window: a game killed twice came back with its table, history and redo list"

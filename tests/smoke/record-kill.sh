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
screen_grab=$(realpath "$(dirname "$0")/../screens/screen_grab.py")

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
# The table below the toolbar strip, looked at through one X connection a wait.
grab() { python3 "$screen_grab" "995x680+$X+$((Y + 29))" "$@"; }
# shot NAME: the table once it has settled (two pictures in a row agree).
shot() { grab settled "$work/$1.raw"; }
# dealt NAME: the table, once the pack has left the bottom row and the last card has landed.
dealt() { grab dealt "$work/$1.raw" 967x136+15+522; }
# shows NAME EXPECTED: whether the table comes to show the picture EXPECTED, within 20 s.
shows() { grab shows "$work/$1.raw" "$work/$2.raw"; }
# until_record COUNT SQL: waits up to 20 s for the record to answer COUNT to SQL (it is
# written aside from the window); fails with the last answer.
until_record() {
  python3 - "$record" "$1" "$2" <<'PY' || fail "the record did not answer $1 to: $2"
import sqlite3, sys, time
record, expected, query = sys.argv[1:]
deadline, answer = time.monotonic() + 20, None
while time.monotonic() < deadline:
    try:
        answer = str(sqlite3.connect(record).execute(query).fetchone()[0])
    except sqlite3.Error as error:
        answer = f"an error: {error}"
    if answer == expected:
        sys.exit(0)
    time.sleep(0.05)
sys.exit(f"the last answer: {answer}")
PY
}
sql() { python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchone()[0])' "$record" "$1"; }
frame_keys() {
  local p=$1
  if [ "$p" -le 10 ]; then echo $((p % 10)); else echo "$(((p - 5) % 10)) Down"; fi
}

start --deal "$deal"
dealt dealt
xdotool windowfocus --sync "$window"
for k in 0 1 2; do
  move=${moves[$k]}
  # shellcheck disable=SC2046
  xdotool key --delay 40 $(frame_keys "${move%-*}") space $(frame_keys "${move#*-}") Return
done
xdotool mousemove $((X + 900)) $((Y + 660)) click 1 # a press on the bare table hides the frame
until_record 3 'SELECT count(*) FROM moves'
shot played
[ "$(sql 'SELECT count(*) FROM moves')" = 3 ] || fail "the three moves are not in the record"
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""

start
shows back played || fail "the game came back with another table"
[ "$(sql 'SELECT count(*) FROM games')" = 1 ] || fail "the game was counted twice"
xdotool windowfocus --sync "$window"
xdotool key --delay 150 ctrl+z ctrl+z ctrl+z
shows undone dealt || fail "three undos did not walk back to the dealt table"
xdotool key ctrl+y # one move made again, then killed once more
shot redone
kill -9 "$app"
wait "$app" 2>/dev/null || true
start
shows again redone || fail "the history and redo list did not come back"
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""

# A numbered deal wins over the game left open, which ends as one game given up.
start --deal "$((deal + 1))"
until_record 1 'SELECT count(*) FROM games WHERE ended_at IS NOT NULL'
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""
stats=$("$game" --stats)
echo "$stats" | grep -q "^Rozegrane gry: 1$" || fail "not one game in the statistics: $stats"
echo "real window: a game killed twice came back with its table, history and redo list"

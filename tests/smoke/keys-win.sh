#!/usr/bin/env bash
# Wins a whole game in the real game under a real X server with the keyboard alone: deal N
# is dealt with `floranty --deal N`, floranty-solve gives a shortest win of the table that
# deal leaves, and every move is played with the keys (digits and Down to frame a pile,
# Space to take its top card, Return to drop it). The game must then celebrate the win.
# Fails when the game refuses the option or does not deal N on it: the option is the game's.
# Usage: keys-win.sh <floranty> <floranty-solve> <floranty-dealt-table> <N>
set -euo pipefail
game=$(realpath "$1")
solve=$(realpath "$2")
dealt_table=$(realpath "$3")
deal=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$here/../screens/xvfb.sh"

for program in "$game" "$solve" "$dealt_table"; do
  [ -x "$program" ] || fail "$program is not a program"
done

table=$("$dealt_table" "$deal")
solution=$(echo "$table" | "$solve")
[[ $solution == win* ]] || fail "deal $deal ($table) has no win: $solution"
moves=${solution#*: }
echo "deal $deal: $table"
echo "$solution"

start_xvfb 1280x900 "$work"
cd "$work"
"$game" --deal "$deal" 2>"$work/stderr" &
app=$!
window=$(game_window "$app")
if [ -z "$window" ] && ! kill -0 "$app" 2>/dev/null; then
  status=0
  wait "$app" || status=$?
  app=""
  fail "the game ended on --deal $deal before showing its window (status $status): $(cat "$work/stderr")"
fi
[ -n "$window" ] || fail "no window titled 'Pasjans - FLORANTY' appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"

# The table below the toolbar strip, looked at through one X connection a wait.
grab() { python3 "$here/../screens/screen_grab.py" "995x680+$X+$((Y + 29))" "$@"; }
bottom_row=967x136+15+522

# The deal is over once the pack has left the bottom row and the last card has landed: the
# table shows the same in two pictures in a row.
grab dealt "$work/dealt.raw" "$bottom_row" || fail "the game did not deal on --deal $deal"

xdotool windowfocus --sync "$window"
# The first arrow shows the frame round pile 1: black, white, black just outside its edge.
xdotool key Down
framed() { [ "$(pixel 10 100)" = "0,0,0" ] && [ "$(pixel 12 100)" = "255,255,255" ]; }
deadline=$((SECONDS + 10))
shot
until framed || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.05
  shot
done
[ "$(pixel 10 100)" = "0,0,0" ] || fail "no frame's outer line left of pile 1 ($(pixel 10 100))"
[ "$(pixel 12 100)" = "255,255,255" ] || fail "no frame's white line left of pile 1 ($(pixel 12 100))"

# Keys that frame pile p, added to `keys`: its digit, or for piles 11-15 the digit of the
# pile above and Down.
keys=()
frame_keys() {
  local p=$1
  if [ "$p" -le 10 ]; then keys+=($((p % 10))); else keys+=($(((p - 5) % 10)) Down); fi
}
count=0
for move in $moves; do
  frame_keys "${move%-*}"
  keys+=(space)
  frame_keys "${move#*-}"
  keys+=(Return)
  count=$((count + 1))
done
# The whole game in one go, as a player who knows the way types it: each key 12 ms after
# the one before, also while the card before still glides.
xdotool key --delay 12 "${keys[@]}"
echo "played $count moves by keys"

# Won: the celebration throws the cards back to the bottom row, the first within moments.
grab inked "$bottom_row" 5000 || fail "no celebration after the last move: the game was not won"

close_game "$window" "$app"
app=""
echo "real window: deal $deal won with the keyboard alone in $count moves"

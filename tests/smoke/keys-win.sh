#!/usr/bin/env bash
# Wins a whole game in the real game under a real X server with the keyboard alone: deal N
# is dealt with `floranty --deal N`, floranty-solve gives a shortest win of the table that
# deal leaves, and every move is played with the keys (digits and Down to frame a pile,
# Space to take its top card, Return to drop it). The game must then celebrate the win.
# Exits 77 (skipped) when the game refuses the option or does not deal N on it.
# Usage: keys-win.sh <floranty> <floranty-solve> <floranty-dealt-table> <N>
set -euo pipefail
game=$(realpath "$1")
solve=$(realpath "$2")
dealt_table=$(realpath "$3")
deal=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for program in "$game" "$solve" "$dealt_table"; do
  [ -x "$program" ] || fail "$program is not a program"
done

table=$("$dealt_table" "$deal")
solution=$(echo "$table" | "$solve")
[[ $solution == win* ]] || fail "deal $deal ($table) has no win: $solution"
moves=${solution#*: }
echo "deal $deal: $table"
echo "$solution"

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ $(cat "$work/display") == *$'\n'* ]] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

cd "$work"
"$game" --deal "$deal" 2>"$work/stderr" &
app=$!
window=""
for _ in $(seq 200); do
  if ! kill -0 "$app" 2>/dev/null; then
    status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -lt 128 ] || fail "the game died (status $status): $(cat "$work/stderr")"
    skip "the game refused --deal $deal (status $status): $(cat "$work/stderr")"
  fi
  window=$(xdotool search --onlyvisible --name "^Pasjans - FLORANTY$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || fail "no window titled 'Pasjans - FLORANTY' appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"

shot() { xwd -root -silent | /usr/bin/convert xwd:- "$work/shot.png"; }
pixel() {
  /usr/bin/convert "$work/shot.png" -format "%[fx:int(255*p{$((X + $1)),$((Y + $2))}.r)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.g)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.b)]" info:
}
# Pixels of the bottom row (where the pack lies before a deal) that are not the table's green.
bottom_row_ink() {
  /usr/bin/convert "$work/shot.png" -crop "967x136+$((X + 15))+$((Y + 551))" +repage \
    -fill white +opaque "rgb(192,220,192)" -fill black -opaque "rgb(192,220,192)" \
    -format "%[fx:int(mean * w * h + 0.5)]" info:
}

# The deal is over once the pack has left the bottom row and the last card has landed.
dealt=""
deadline=$((SECONDS + 15))
while [ "$SECONDS" -lt "$deadline" ]; do
  sleep 0.25
  shot
  if [ "$(bottom_row_ink)" -eq 0 ]; then dealt=yes; break; fi
done
[ -n "$dealt" ] || skip "the game did not deal on --deal $deal (this build has no such option)"
sleep 0.5

xdotool windowfocus --sync "$window"
# The first arrow shows the frame round pile 1: black, white, black just outside its edge.
xdotool key Down
sleep 0.3
shot
[ "$(pixel 10 100)" = "0,0,0" ] || fail "no frame's outer line left of pile 1 ($(pixel 10 100))"
[ "$(pixel 12 100)" = "255,255,255" ] || fail "no frame's white line left of pile 1 ($(pixel 12 100))"

# Keys that frame pile p: its digit, or for piles 11-15 the digit of the pile above and Down.
frame_keys() {
  local p=$1
  if [ "$p" -le 10 ]; then echo $((p % 10)); else echo "$(((p - 5) % 10)) Down"; fi
}
count=0
for move in $moves; do
  from=${move%-*}
  to=${move#*-}
  # shellcheck disable=SC2046
  xdotool key --delay 40 $(frame_keys "$from") space $(frame_keys "$to") Return
  count=$((count + 1))
done
echo "played $count moves by keys"

# Won: the celebration throws the cards back to the bottom row, the first within moments.
won=""
deadline=$((SECONDS + 15))
while [ "$SECONDS" -lt "$deadline" ]; do
  sleep 0.25
  shot
  if [ "$(bottom_row_ink)" -gt 5000 ]; then won=yes; break; fi
done
[ -n "$won" ] || fail "no celebration after the last move: the game was not won"

python3 "$here/close-window.py" "$window"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app" 2>/dev/null && fail "the game did not end when its window was closed"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "real window: deal $deal won with the keyboard alone in $count moves"

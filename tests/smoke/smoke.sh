#!/usr/bin/env bash
# Starts the real game in a real X server, looks at what it shows, closes it, and checks
# that it ended cleanly.  Usage: smoke.sh <floranty binary> [screenshot.png]
set -euo pipefail
game=$1
keep=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

cd "$work"
"$game" &
app=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name "^Pasjans - FLORANTY$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || fail "no window titled 'Pasjans - FLORANTY' appeared"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 995 ] || fail "client width $WIDTH, expected 995"

xwd -root -silent | /usr/bin/convert xwd:- "$work/shot.png"
[ -n "$keep" ] && cp "$work/shot.png" "$keep"

# Colour of the pixel at client point (x, y), as r,g,b.
pixel() {
  /usr/bin/convert "$work/shot.png" -format "%[fx:int(255*p{$((X + $1)),$((Y + $2))}.r)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.g)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.b)]" info:
}
# Number of pixels in the client rectangle (x, y, w, h) whose colour is r,g,b.
count() {
  /usr/bin/convert "$work/shot.png" -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage txt:- |
    grep -c "($5)" || true
}
expect() { [ "$(pixel "$1" "$2")" = "$3" ] || fail "$4: pixel ($1,$2) is $(pixel "$1" "$2"), expected $3"; }

green=192,220,192
white=255,255,255
expect 5 300 "$green" "table background"
expect 200 450 "$green" "gap between piles"
expect 15 100 "$white" "left edge of pile 1"
expect 978 450 "$white" "right edge of pile 15"
inner=$((178 * 154))
hatch=$(count 16 36 178 154 "$white")
seen=$(count 16 36 178 154 "$green")
[ "$hatch" -gt $((inner / 10)) ] || fail "pile 1 shows too little hatch ($hatch white pixels)"
[ "$seen" -gt $((inner / 2)) ] || fail "too little table shows through pile 1 ($seen green pixels)"
expect 24 660 "$white" "face of the ace of clubs in the bottom row"
faces=$(count 15 551 967 136 "$white")
[ "$faces" -gt 40000 ] || fail "the bottom row shows too few card faces ($faces white pixels)"
ink=$(/usr/bin/convert "$work/shot.png" -crop "269x21+$((X + 300))+$((Y + 2))" +repage \
  -colorspace gray txt:- | awk -F'[(,)]' 'NR > 1 && $3 < 100 { n++ } END { print n + 0 }')
[ "$ink" -gt 30 ] || fail "the status label shows no text ($ink dark pixels)"

python3 "$here/close-window.py" "$window"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app" 2>/dev/null && fail "the game did not end when its window was closed"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "real window: table, piles, cards and label as expected; closed cleanly"

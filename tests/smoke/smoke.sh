#!/usr/bin/env bash
# Starts the real game in a real X server, looks at what it shows, closes it, and checks
# that it ended cleanly.  Usage: smoke.sh <floranty binary> [screenshot.png]
set -euo pipefail
game=$1
keep=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$here/../screens/xvfb.sh"

start_xvfb 1280x900 "$work"
cd "$work"
"$game" &
app=$!
window=$(game_window "$app")
[ -n "$window" ] || fail "no window titled 'Pasjans - FLORANTY' appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 995 ] || fail "client width $WIDTH, expected 995"

# Pictures until the window has painted its status label's text (the last it paints),
# for at most 10 s; the checks below then read the last one.
label_ink() {
  /usr/bin/convert "$work/shot.png" -crop "269x21+$((X + 300))+$((Y + 2))" +repage \
    -colorspace gray txt:- | awk -F'[(,)]' 'NR > 1 && $3 < 100 { n++ } END { print n + 0 }'
}
deadline=$((SECONDS + 10))
shot
until [ "$(label_ink)" -gt 30 ] || [ "$SECONDS" -ge "$deadline" ]; do shot; done
[ -n "$keep" ] && cp "$work/shot.png" "$keep"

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
ink=$(label_ink)
[ "$ink" -gt 30 ] || fail "the status label shows no text ($ink dark pixels)"

close_game "$window" "$app"
app=""
echo "real window: table, piles, cards and label as expected; closed cleanly"

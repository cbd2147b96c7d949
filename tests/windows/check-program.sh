#!/usr/bin/env bash
# The Windows build as a player meets it, under wine on a private X server:
#  - `floranty.exe --help` prints Polish, and a wrong option is refused as on Linux;
#  - `floranty.exe --deal 3` deals the same table as the Linux build (compared pixel for
#    pixel on a screenshot of the piles), a move by keys lands, the window is closed;
#  - the next start brings the game back as it was left, and the record file lies in the
#    prefix's AppData\Local\floranty, for a user whose name has Polish letters.
# Usage: check-program.sh STAGED_FOLDER LINUX_FLORANTY
set -euo pipefail
staged=$(realpath "$1")
linux_game=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
source "$here/../screens/xvfb.sh"
source "$here/wine.sh"

start_xvfb 1280x900 "$work"
new_prefix "$work/prefix" "Łukasz"
[ "$(basename "$profile")" = "Łukasz" ] || echo "note: wine named the profile $(basename "$profile")"
game() { wine "$staged/floranty.exe" "$@"; }

# The command line, printed to the console it was started from.
help=$(game --help) || fail "--help exits with status $?"
grep -qF 'Użycie: floranty' <<<"$help" || fail "--help is not Polish: $help"
grep -qF 'LOCALAPPDATA' <<<"$help" || fail "--help does not say where games are kept on Windows"
status=0
message=$(game --nonsense 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "a wrong option exits with status $status, not 2"
grep -qF 'nieznana opcja „--nonsense”' <<<"$message" || fail "a wrong option says: $message"

# piles_shot WINDOW FILE: the table below the toolbar, the piles and the bottom row, as
# drawn (the toolbar's buttons and texts are drawn in each system's own style and font).
piles_shot() {
  local window=$1 file=$2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  shot
  /usr/bin/convert "$work/shot.png" -crop "995x670+$X+$((Y + 30))" +repage "$file"
}

# wait_dealt: until the pack has left the bottom row (as keys-win.sh watches it).
wait_dealt() {
  local window=$1 deadline=$((SECONDS + 60))
  eval "$(xdotool getwindowgeometry --shell "$window")"
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.5
    shot
    ink=$(/usr/bin/convert "$work/shot.png" -crop "967x136+$((X + 15))+$((Y + 551))" +repage \
      -fill white +opaque "rgb(192,220,192)" -fill black -opaque "rgb(192,220,192)" \
      -format "%[fx:int(mean * w * h + 0.5)]" info:)
    [ "$ink" -eq 0 ] && { sleep 1; return 0; }
  done
  fail "deal 3 was not dealt within a minute"
}

# The Linux build's table of deal 3, for comparison.
(cd "$work" && XDG_DATA_HOME="$work/linux-data" "$linux_game" --deal 3) &
app=$!
window=$(game_window "$app")
[ -n "$window" ] || fail "the Linux build showed no window"
wait_dealt "$window"
piles_shot "$window" "$work/linux.png"
kill "$app"; wait "$app" 2>/dev/null || true; app=""

# The same deal on Windows.
mkdir -p "$work/playing"
cd "$work/playing"
game --deal 3 &
app=$!
window=$(game_window "$app")
[ -n "$window" ] || fail "floranty.exe showed no window"
wait_dealt "$window"
piles_shot "$window" "$work/windows.png"
differ=$(/usr/bin/compare -metric AE "$work/linux.png" "$work/windows.png" null: 2>&1 || true)
[ "$differ" = 0 ] || { cp "$work"/*.png "${KEEP_SHOTS:-$work}/" 2>/dev/null; fail "deal 3 under wine differs from Linux in $differ pixels"; }

# One move by keys: pile 1's top card onto empty pile 14 (digit, Down, Space, Return).
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --delay 60 1 space 9 Down Return
sleep 2
piles_shot "$window" "$work/moved.png"
moved=$(/usr/bin/compare -metric AE "$work/windows.png" "$work/moved.png" null: 2>&1 || true)
[ "$moved" != 0 ] || fail "the move by keys changed nothing on the table"
python3 "$here/../smoke/close-window.py" "$window"
for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "floranty.exe did not end when its window was closed"
wait "$app" || fail "floranty.exe ended with status $?"
app=""

record="$profile/AppData/Local/floranty/floranty.sqlite"
[ -f "$record" ] || fail "no record at $record: $(find "$WINEPREFIX/drive_c/users" -name 'floranty*')"

# The next start brings the game back as it was left.
game &
app=$!
window=$(game_window "$app")
[ -n "$window" ] || fail "floranty.exe showed no window the second time"
sleep 3
# The frame the keys left round pile 14, as it was when the window closed.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --delay 60 9 Down
sleep 1
piles_shot "$window" "$work/back.png"
back=$(/usr/bin/compare -metric AE "$work/moved.png" "$work/back.png" null: 2>&1 || true)
[ "$back" = 0 ] || { cp "$work"/*.png "${KEEP_SHOTS:-$work}/" 2>/dev/null; fail "the game left open did not come back as it was ($back pixels differ)"; }
python3 "$here/../smoke/close-window.py" "$window"
wait "$app" || fail "floranty.exe ended with status $?"
app=""
echo "OK"

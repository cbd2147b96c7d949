#!/usr/bin/env bash
# Plays deal N to the win with the keyboard while listening to the desktop's accessibility
# bus, as a screen reader would: the table's fifteen piles must be named after the deal,
# the frame's moves must reach the bus as focus events named as the piles, and every take,
# move, completed set and the win must be heard, in Polish and in order, each as a
# notification that appears with its sentence as its name.
# Runs its own X server and its own D-Bus session with the accessibility bus in it.
# Exits 77 (skipped) when the accessibility bus or pyatspi is missing.
# Usage: atspi-win.sh <floranty> <floranty-solve> <floranty-dealt-table> <floranty-dealt-cards> <N>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ -z "${FLORANTY_IN_BUS_SESSION:-}" ]; then
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher (package at-spi2-core)"
  command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
  command -v gdbus >/dev/null || skip "no gdbus (package libglib2.0-bin)"
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "no pyatspi (package python3-pyatspi)"
  for program in "$1" "$2" "$3" "$4"; do
    [ -x "$program" ] || fail "$program is not a program"
  done
  work=$(mktemp -d)
  trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
  source "$here/../screens/xvfb.sh"
  start_xvfb 1280x900 "$work"
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  export FLORANTY_IN_BUS_SESSION=1
  status=0
  programs=("$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")" "$(realpath "$4")")
  (cd "$work" && dbus-run-session -- bash "$here/atspi-win.sh" "${programs[@]}" "$5") ||
    status=$?
  exit "$status"
fi

# Inside the session: start the accessibility bus and say that a screen reader listens.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
bus() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus "$@" >/dev/null 2>&1
}
for _ in $(seq 100); do bus --method org.a11y.Bus.GetAddress && break; sleep 0.05; done
bus --method org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
for property in IsEnabled ScreenReaderEnabled; do
  bus --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" "<true>" ||
    fail "could not set $property on the accessibility bus"
done

game=$1 solve=$2 dealt_table=$3 dealt_cards=$4 deal=$5
solution=$("$dealt_table" "$deal" | "$solve")
[[ $solution == win* ]] || fail "deal $deal has no win: $solution"
"$dealt_cards" "$deal" >cards.txt
exec /usr/bin/python3 "$here/atspi_play.py" "$game" "$deal" cards.txt "${solution#*: }"

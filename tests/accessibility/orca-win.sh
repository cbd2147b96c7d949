#!/usr/bin/env bash
# Plays deal N to the win by keys with the real screen reader, Orca, listening, and checks
# what it said: Orca, speech-dispatcher with a generic output module that writes each text
# it is given to a file instead of a synthesiser, the accessibility bus and the game, all
# in one D-Bus session of their own on a private X server.
# Exits 77 (skipped) when Orca, speech-dispatcher or the accessibility bus is missing.
# With FLORANTY_ORCA_TRANSCRIPT set, what Orca said is copied there at the end.
# The Polish locale Orca speaks in is made once into LOCALES (the build folder's), and kept
# there for the next runs; without LOCALES it is made for each run.
# Usage: orca-win.sh <floranty> <floranty-solve> <floranty-dealt-table> <floranty-dealt-cards> <N> [LOCALES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds, for at most SECONDS.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

if [ -z "${FLORANTY_IN_ORCA_SESSION:-}" ]; then
  command -v orca >/dev/null || skip "no orca (package orca)"
  command -v speech-dispatcher >/dev/null || skip "no speech-dispatcher (package speech-dispatcher)"
  [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    skip "no generic speech module (package speech-dispatcher)"
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher (package at-spi2-core)"
  command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
  command -v gdbus >/dev/null || skip "no gdbus (package libglib2.0-bin)"
  [ -f /usr/share/i18n/locales/pl_PL ] || skip "no Polish locale source (package locales)"
  for program in "$1" "$2" "$3" "$4"; do
    [ -x "$program" ] || fail "$program is not a program"
  done
  # Orca runs once per user: wait while another one (another build's run) is running.
  for _ in $(seq 300); do
    pgrep -x -u "$(id -u)" orca >/dev/null || break
    sleep 1
  done
  ! pgrep -x -u "$(id -u)" orca >/dev/null ||
    fail "another Orca kept running for five minutes: $(pgrep -a -x -u "$(id -u)" orca)"
  work=$(mktemp -d)
  trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
  source "$here/../screens/xvfb.sh"
  start_xvfb 1280x900 "$work"
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
  export FLORANTY_IN_ORCA_SESSION=1
  status=0
  programs=("$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")" "$(realpath "$4")")
  locales=${6:-$work/locales}
  mkdir -p "$locales"
  (cd "$work" && dbus-run-session -- bash "$here/orca-win.sh" "${programs[@]}" "$5" \
    "$(realpath "$locales")") || status=$?
  if [ -n "${FLORANTY_ORCA_TRANSCRIPT:-}" ] && [ -f "$work/spoken.txt" ]; then
    cp "$work/spoken.txt" "$FLORANTY_ORCA_TRANSCRIPT"
  fi
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "--- what Orca said last:" >&2
    tail -n 30 "$work/spoken.txt" >&2 || true
    echo "--- Orca's output:" >&2
    tail -n 20 "$work/orca.out" >&2 || true
  fi
  exit "$status"
fi

# Inside the session, in the work folder, which is also $HOME and the runtime folder.
work=$PWD
pids=()
# Stopped last started first: Orca, asked to end once the speech and the bus it talks to
# are gone, waits for them until killed. What is still there after 10 s is killed.
stop_all() {
  local pid k
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do
    pid=${pids[$k]}
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_all EXIT

# The Polish locale Orca speaks in, for this C library: made meanwhile when it is not kept
# yet (it takes seconds of its own), then kept for the next runs. A locale made for another
# version of the C library is not used.
locales=$6/$(getconf GNU_LIBC_VERSION | tr ' ' -)
mkdir -p "$locales"
locale=""
if [ ! -f "$locales/pl_PL.UTF-8/LC_CTYPE" ]; then
  mkdir -p locale
  localedef -i pl_PL -f UTF-8 locale/pl_PL.UTF-8 >/dev/null 2>&1 &
  locale=$!
fi

# The accessibility bus, told that a screen reader listens.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
bus() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus "$@" >/dev/null 2>&1
}
poll 30 bus --method org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
for property in IsEnabled ScreenReaderEnabled; do
  bus --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" "<true>" ||
    fail "could not set $property on the accessibility bus"
done

# Speech: every text speech-dispatcher is given goes, one a line, to spoken.txt. No sound
# device is opened (libao's null driver).
mkdir -p config/speech-dispatcher/modules speechd-log
cat >config/speech-dispatcher/speechd.conf <<EOF
LogDir "$work/speechd-log"
AudioOutputMethod "libao"
AddModule "tap" "sd_generic" "tap.conf"
DefaultModule tap
LanguageDefaultModule "pl" "tap"
DefaultLanguage "pl"
EOF
cat >config/speech-dispatcher/modules/tap.conf <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $work/spoken.txt"
GenericLanguage "pl" "pl" "utf-8"
AddVoice "pl" "MALE1" "pl"
EOF
printf 'default_driver=null\n' >.libao
: >spoken.txt
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
speech-dispatcher --run-single --timeout 0 --socket-path "$work/speechd.sock" \
  --config-dir "$work/config/speech-dispatcher" >speechd.out 2>&1 &
pids+=($!)
poll 30 test -S "$work/speechd.sock" || fail "speech-dispatcher did not start: $(cat speechd.out)"

# Orca in Polish, as a Polish player hears it. A locale made here is kept by a rename, so
# that another run never finds it half copied.
if [ -n "$locale" ]; then
  wait "$locale" || [ -f locale/pl_PL.UTF-8/LC_CTYPE ] || fail "could not make the Polish locale"
  kept=$(mktemp -d "$locales/new.XXXXXX")
  cp -r locale/pl_PL.UTF-8 "$kept/"
  mv -T "$kept/pl_PL.UTF-8" "$locales/pl_PL.UTF-8" 2>/dev/null || true
  rm -rf "$kept"
fi
[ -f "$locales/pl_PL.UTF-8/LC_CTYPE" ] || fail "no Polish locale in $locales"

# Orca as a player who listens to speech alone: no braille display (Orca would look for one
# and build its braille line at every move of the focus) and no echo of the keys pressed.
# The two were about a quarter of Orca's time after each key. What the game says reaches
# Orca as before, and each key still stops the speech before it, as keys do.
mkdir -p data/orca
cat >data/orca/orca-customizations.py <<EOF
import orca.settings
orca.settings.enableBraille = False
orca.settings.enableKeyEcho = False
EOF
LOCPATH=$locales LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 \
  orca >orca.out 2>&1 &
pids+=($!)
orca=$!
poll 120 grep -q "Czytnik ekranowy jest włączony" spoken.txt ||
  fail "Orca did not start: $(tail -n 5 orca.out)"
kill -0 "$orca" 2>/dev/null || fail "Orca ended at once: $(tail -n 5 orca.out)"

game=$1 solve=$2 dealt_table=$3 dealt_cards=$4 deal=$5
solution=$("$dealt_table" "$deal" | "$solve")
[[ $solution == win* ]] || fail "deal $deal has no win: $solution"
"$dealt_cards" "$deal" >cards.txt
/usr/bin/python3 "$here/orca_play.py" "$game" "$deal" cards.txt "${solution#*: }" spoken.txt

#!/usr/bin/env bash
# The game's command line: the help is Polish and lists every key, a bad option or argument
# is refused in Polish with exit status 2, and nothing of it needs a display (a start without
# one says so in Polish, also with exit status 2).
#   command-line.sh <floranty>
set -uo pipefail
game=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

help=$("$game" --help) || fail "--help exits with status $?"
for text in 'Użycie: floranty' '--deal N' 'F2, Ctrl+N' 'Ctrl+Shift+Z, Ctrl+Y' 'Backspace' \
            'Shift+F10, Menu' 'Strzałki' 'Spacja, Enter' 'Klawisze' 'prawym przyciskiem'; do
    grep -qF -- "$text" <<<"$help" || fail "--help lacks '$text'"
done
! grep -qiE 'usage|options:|keys:|show this' <<<"$help" || fail "--help is not all Polish"

refuse() {
    local expected=$1; shift
    local message
    message=$("$game" "$@" 2>&1 >/dev/null)
    local status=$?
    [ "$status" -eq 2 ] || fail "'$*' exits with status $status, not 2"
    grep -qF -- "$expected" <<<"$message" || fail "'$*' says: $message"
}
refuse 'nieznana opcja „--nonsense”' --nonsense
refuse 'nieznana opcja „-q”' -q
refuse 'nieoczekiwany argument „5”' 5
refuse 'nie jest numerem rozdania' --deal 0
refuse 'wymaga numeru rozdania' --deal
refuse 'nie łączy się z --deal' --stats --deal 5
refuse 'więcej niż raz' --deal 1 --deal 2

# --stats only reads: no record is no games, and nothing is made; a damaged record is
# reported and left as it is.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
stats=$(XDG_DATA_HOME=$data "$game" --stats) || fail "--stats without a record exits with $?"
grep -q '^Rozegrane gry: 0$' <<<"$stats" || fail "--stats without a record says: $stats"
[ -z "$(ls -A "$data")" ] || fail "--stats made files: $(ls -AR "$data")"
mkdir "$data/floranty"
head -c 5000 /dev/zero | tr '\0' x >"$data/floranty/floranty.sqlite"
message=$(XDG_DATA_HOME=$data "$game" --stats 2>&1 >/dev/null)
[ $? -eq 1 ] || fail "--stats with a damaged record does not exit with status 1"
grep -q 'uszkodzony' <<<"$message" || fail "--stats with a damaged record says: $message"
[ "$(ls -A "$data/floranty")" = floranty.sqlite ] || fail "--stats moved or made: $(ls -A "$data/floranty")"
[ "$(tr -d x <"$data/floranty/floranty.sqlite" | wc -c)" -eq 0 ] || fail "--stats changed the record"
message=$("$game" 2>&1)
[ $? -eq 2 ] || fail "without a display the game does not exit with status 2"
grep -q 'nie znaleziono ekranu' <<<"$message" || fail "without a display it says: $message"
# A display named that no server answers: the same, not Qt's abort.
message=$(DISPLAY=:7919 "$game" 2>&1)
status=$?
[ $status -eq 2 ] || fail "with an unreachable display the game exits with status $status, not 2"
grep -q 'nie znaleziono ekranu' <<<"$message" || fail "with an unreachable display it says: $message"
echo "OK"

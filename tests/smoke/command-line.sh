#!/usr/bin/env bash
# The game's command line: the help is Polish and lists every key, a bad option or argument
# is refused in Polish with exit status 2, and nothing of it needs a display.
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
message=$("$game" 2>&1)
[ $? -eq 1 ] || fail "without a display the game does not exit with status 1"
grep -q 'nie znaleziono ekranu' <<<"$message" || fail "without a display it says: $message"
echo "OK"

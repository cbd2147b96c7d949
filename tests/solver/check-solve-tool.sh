#!/usr/bin/env bash
# Runs floranty-solve on a file of tables and compares each output line with the expected
# one ("*" at the end of an expected line stands for the rest of the line). For wins, the
# number of moves listed must be the N the line gives.
#   check-solve-tool.sh <floranty-solve> <tables> <answers>
set -uo pipefail
tool=$1 tables=$2 answers=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

output=$("$tool" <"$tables")
status=$?
[ "$status" -eq 0 ] || fail "exit status $status on $tables"
[ "$(wc -l <<<"$output")" -eq "$(wc -l <"$answers")" ] || fail "one line per table expected:
$output"

line=0
while IFS= read -r expected <&3 && IFS= read -r actual <&4; do
    line=$((line + 1))
    if [[ $expected == *'*' ]]; then
        [[ $actual == "${expected%\*}"* ]] || fail "line $line: '$actual', expected '$expected'"
    else
        [ "$actual" = "$expected" ] || fail "line $line: '$actual', expected '$expected'"
    fi
    if [[ $actual =~ ^win\ ([0-9]+): ]]; then
        listed=$(($(wc -w <<<"$actual") - 2))
        [ "$listed" -eq "${BASH_REMATCH[1]}" ] || fail "line $line lists $listed moves: $actual"
    fi
done 3<"$answers" 4<<<"$output"

# CRLF line ends are read as the same tables.
[ "$("$tool" < <(sed -n 3p "$tables" | sed 's/$/\r/'))" = "$(sed -n 3p "$answers")" ] \
    || fail "a line ending in CR is not read as the same table"
help=$("$tool" --help)
grep -q 'win N: a-b' <<<"$help" || fail "--help does not describe the output"
grep -q '^Użycie: floranty-solve' <<<"$help" || fail "--help is not Polish"
! grep -qiE 'usage|reads|exit status' <<<"$help" || fail "--help is not all Polish"
message=$("$tool" --nonsense </dev/null 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "an unknown argument does not exit with status 2"
grep -q 'nieznany argument „--nonsense”' <<<"$message" || fail "an unknown argument says: $message"
"$tool" <&- >/dev/null 2>&1
[ $? -eq 1 ] || fail "a closed standard input does not exit with status 1"
# Answers that cannot be written are a failure, said on standard error.
if [ -w /dev/full ]; then
    "$tool" <"$tables" >/dev/full 2>/dev/null
    [ $? -eq 1 ] || fail "a full output device does not exit with status 1"
    message=$("$tool" <"$tables" 2>&1 >/dev/full)
    grep -q 'nie można pisać na standardowe wyjście' <<<"$message" || fail "on a write failure: '$message'"
fi
# Control bytes and half UTF-8 characters of a refused line come back escaped.
answer=$(printf 'T2K9 5JA7 T9QT 6864 K482 5323 KJA7 9A65 84Q9 7438 QJ5K 6AQ3 7T2J \033 \304\n' | "$tool")
[ "$answer" = "error: stos 14: „\x1b” nie jest wysokością (A23456789TJQK)" ] || fail "escaping: $answer"
echo "OK: $line tables"

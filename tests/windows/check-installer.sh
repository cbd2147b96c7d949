#!/usr/bin/env bash
# The Windows installer under wine: a silent install puts the game, its uninstaller, the
# Start-menu shortcut and the "Programs and Features" entry in place for the user alone;
# a silent uninstall takes them away again and leaves the player's record and settings.
# Usage: check-installer.sh SETUP_EXE
set -euo pipefail
setup=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/wine.sh"
new_prefix "$work/prefix"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Floranty'
installed="$profile/AppData/Local/Programs/Floranty"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Floranty.lnk"
record="$profile/AppData/Local/floranty"

wine "$setup" /S || fail "the silent install ended with status $?"
wineserver -w
for file in floranty.exe floranty-solve.exe odinstaluj.exe Qt6Core.dll platforms/qwindows.dll \
            sqldrivers/qsqlite.dll styles/qwindowsvistastyle.dll translations/qtbase_pl.qm; do
  [ -f "$installed/$file" ] || fail "the install lacks $file"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ -d "$record" ] || fail "the folder the shortcut starts the game in was not made"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
grep -q 'DisplayName.*Floranty' <<<"$entry" || fail "no entry in Programs and Features: $entry"
grep -q 'UninstallString.*odinstaluj.exe' <<<"$entry" || fail "the entry names no uninstaller"

# The player's games and settings, as a game played would leave them.
echo "games" >"$record/floranty.sqlite"
echo "deal" >"$record/konfig.cfg"
wine reg add 'HKCU\Software\floranty\floranty' /v kept /d yes /f >/dev/null 2>&1

# The uninstaller runs on from a copy of itself, so that it can remove its own file: wait
# for every program of the prefix to end.
wine "$installed/odinstaluj.exe" /S || fail "the silent uninstall ended with status $?"
wineserver -w
[ ! -e "$installed" ] || fail "the uninstall left: $(find "$installed")"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall left its entry"
[ "$(cat "$record/floranty.sqlite")" = games ] || fail "the uninstall touched the record"
[ "$(cat "$record/konfig.cfg")" = deal ] || fail "the uninstall touched the deal file"
wine reg query 'HKCU\Software\floranty\floranty' /v kept >/dev/null 2>&1 ||
  fail "the uninstall removed the settings"
echo "OK"

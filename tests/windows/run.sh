#!/usr/bin/env bash
# The Windows build's checks, run by scripts/test when Qt for Windows has been built
# (scripts/package-windows builds it once): the release made anew, the tests that need no
# window cross-compiled and run under wine, the program and the installer under wine.
# Usage: run.sh LINUX_BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
linux_build=$(realpath "$1")
source "$root/scripts/windows/qt-version"
source "$here/wine.sh"

cd "$root"
./scripts/package-windows

work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
new_prefix "$work/prefix"
use_build_dlls "$QT_WINDOWS_PREFIX"
ctest --test-dir build-windows --output-on-failure
wineserver -k 2>/dev/null || true

version=$(sed -n 's/^project(Floranty VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# The release's budget: each of the two files at most 20 MB.
for file in "dist/floranty-$version-windows-x64.zip" "dist/floranty-$version-setup.exe"; do
  size=$(stat -c %s "$file")
  [ "$size" -le $((20 * 1024 * 1024)) ] || { echo "FAIL: $file is $size bytes, over 20 MB" >&2; exit 1; }
done
unzip -q "dist/floranty-$version-windows-x64.zip" -d "$work"
"$here/check-program.sh" "$work/floranty-$version-windows-x64" "$linux_build/src/floranty"
"$here/check-installer.sh" "dist/floranty-$version-setup.exe"

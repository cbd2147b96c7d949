# shellcheck shell=bash
# Sourced by the Windows checks: a wine prefix of their own, and the folders where the
# Windows programs find their DLLs.

# new_prefix FOLDER [USER]: a fresh wine prefix in FOLDER (made now, about 12 s), for the
# user USER (the name of the profile folder under C:\users); exports WINEPREFIX.
new_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # Wine names the profile after $USER, at every start: it stays set for the prefix's life.
  export USER=${2:-${USER:-$(id -un)}}
  wineboot --init >/dev/null 2>&1
  wineserver -w
  profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
}

# The DLLs of Qt for Windows and of the compiler, for programs run from the build folder.
use_build_dlls() {
  local qt=$1
  export WINEPATH="Z:${qt//\//\\}\\bin;Z:\\usr\\lib\\gcc\\x86_64-w64-mingw32\\12-posix;Z:\\usr\\x86_64-w64-mingw32\\lib"
}

#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb on a free display) of the given screen size,
# optionally under a window manager (openbox), and ends the server afterwards.
#   on-xvfb.sh WIDTHxHEIGHT [--wm] -- COMMAND [ARG...]
set -euo pipefail
size=$1
shift
wm=""
if [ "${1:-}" = "--wm" ]; then
  wm=yes
  shift
fi
[ "${1:-}" = "--" ] && shift
work=$(mktemp -d)
chmod 700 "$work"
trap 'kill "${wm_pid:-}" "${xvfb:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  grep -q . "$work/display" 2>/dev/null && [ "$(wc -l <"$work/display")" -ge 1 ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "on-xvfb: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
if [ -n "$wm" ]; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # openbox owns the WM_S0 selection once it manages the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
fi
"$@"

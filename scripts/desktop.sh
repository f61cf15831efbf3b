#!/usr/bin/env bash
# A desktop for the tests of painting and placement: an X server (Xvfb) with
# a window manager (openbox) on a free display, as a reader's desktop has.
#   desktop.sh start STATE          starts both; STATE records the display and the processes
#   desktop.sh run STATE COMMAND... runs COMMAND there, on Qt's X11 platform
#   desktop.sh stop STATE           stops both
# The test run starts and stops it around those tests (tests/CMakeLists.txt).
set -euo pipefail
action=$1
state=$2
shift 2

case "$action" in
start)
  rm -f "$state" "$state.display"
  # Both run detached, holding none of the caller's output open.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 3>"$state.display" &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$state.display" ] && break; sleep 0.05; done
  [ -s "$state.display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  display=":$(tr -d '\n' <"$state.display")"
  DISPLAY=$display setsid openbox </dev/null >/dev/null 2>&1 &
  wm=$!
  # The window manager names itself on the root window once it manages the screen.
  for _ in $(seq 200); do
    DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "openbox did not start on $display" >&2; kill "$xvfb" "$wm" 2>/dev/null; exit 1; }
  printf 'DISPLAY=%s\nXVFB_PID=%s\nWM_PID=%s\n' "$display" "$xvfb" "$wm" >"$state"
  echo "desktop on $display"
  ;;
run)
  [ -s "$state" ] || { echo "no desktop: run 'desktop.sh start $state' first" >&2; exit 1; }
  # shellcheck disable=SC1090
  . "$state"
  export DISPLAY QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  exec "$@"
  ;;
stop)
  if [ -s "$state" ]; then
    # shellcheck disable=SC1090
    . "$state"
    kill "$WM_PID" "$XVFB_PID" 2>/dev/null || true
  fi
  rm -f "$state" "$state.display"
  ;;
*)
  echo "usage: desktop.sh start|run|stop STATE [COMMAND...]" >&2
  exit 2
  ;;
esac

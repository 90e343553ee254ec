#!/usr/bin/env bash
# Drives the real program under Xvfb through the accessibility interface:
#   run_e2e.sh <tessavane> <grab_screen> [screenshot.png]
# E2E_SCRIPT names the script in this folder that drives it (e2e_rename.py
# unless set).
# Starts its own X server and session bus and stops everything it started.
set -euo pipefail
program=$1
grabber=$2
shot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi"; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  # Wait for the server to be gone: one still shutting down removes the
  # socket of the next server that took the same display number.
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display nobody else uses: Xvfb picks the number itself. It does not
# reset when its last client goes (the check below is its first), so the
# program cannot come in the middle of a reset and find no display.
exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null || { echo "Xvfb on $DISPLAY does not answer"; cat "$work/xvfb.log"; exit 1; }

# The program's per-user store and everything else it might write stay in
# the temporary folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- /usr/bin/python3 "$here/${E2E_SCRIPT:-e2e_rename.py}" "$program" "$grabber" "$work" "$shot"

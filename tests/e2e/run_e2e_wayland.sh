#!/usr/bin/env bash
# Drives the real program as a Wayland client, under Weston's headless
# backend, through the accessibility interface:
#   run_e2e_wayland.sh <tessavane>
# E2E_SCRIPT names the script in this folder that drives it
# (e2e_wayland_rename.py unless set).
# Starts its own compositor and session bus and stops everything it started.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

for tool in weston dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi"; exit 1; }
# Without Qt's Wayland plugin Qt would fall back to X11, which is not there.
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so >/dev/null 2>&1 ||
  { echo "missing Qt's Wayland plugin (qt6-wayland; scripts/deps.sh installs it)"; exit 1; }

work=$(mktemp -d)
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The program's per-user store and everything else it might write stay in
# the temporary folder; the compositor's socket is in the runtime folder
# there, so no other compositor is seen or disturbed.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# No screen lock while the test runs (--idle-time=0).
socket=tessavane-e2e
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1280 --height=800 \
  --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }

# A Wayland session as a desktop starts programs in it: no X display, and
# Qt left to pick its platform by itself.
unset DISPLAY QT_QPA_PLATFORM
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland

status=0
dbus-run-session -- /usr/bin/python3 "$here/${E2E_SCRIPT:-e2e_wayland_rename.py}" "$program" "$work" || status=$?
[ "$status" -eq 0 ] || { echo "weston's log:"; tail -n 20 "$work/weston.log"; }
exit "$status"

#!/usr/bin/env bash
# Runs the built program under a private Xvfb and saves a picture of its window.
# Usage: tools/screenshot.sh [output.png]   (default: docs/screenshot.png)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
out="${1:-$ROOT/docs/screenshot.png}"
binary="$BUILD_DIR/app/corvell-settings"
[ -x "$binary" ] || { echo "Build the tool first: $binary is missing" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb_pid=$!
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$binary" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvell settings' | head -n 1)
sleep 1 # let the first paint finish
import -window "$window" "$out"
echo "Saved $out"

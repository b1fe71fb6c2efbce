#!/usr/bin/env bash
# Runs the built program under a private Xvfb and saves a picture of its window.
# Usage: tools/screenshot.sh [output.png]   (default: docs/screenshot.png)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_packages xvfb xauth xdotool imagemagick
out="${1:-$ROOT/docs/screenshot.png}"
binary="$BUILD_DIR/app/corvell-settings"
[ -x "$binary" ] || { echo "Build the tool first: $binary is missing" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

source "$ROOT/tools/xvfb.sh"
start_xvfb
launch_and_wait '^Corvell settings' "$binary"
sleep 1 # let the first paint finish
import -window "$WINDOW" "$out"
echo "Saved $out"

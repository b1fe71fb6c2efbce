#!/usr/bin/env bash
# The window natively on Wayland: starts its own weston, runs the window tests again on Qt's
# wayland platform against it, then starts the real program with the protocol traced and checks
# what the window tells the compositor: its app id, its title and a fixed size.
#
# weston runs with its X11 backend on a private Xvfb: that backend gives the compositor a seat
# (keyboard and pointer), and without a seat no window ever gets the keyboard focus or becomes
# active, which the window tests check after every action. Headless weston has no seat. The Qt
# side talks Wayland only: DISPLAY is taken from it.
# Usage: wayland_test.sh PATH/TO/window_tests PATH/TO/corvell-settings APP_ID DESKTOP_FILE
set -uo pipefail
window_tests=$1
binary=$2
app_id=$3
desktop_file=$4
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tally.sh"

start_xvfb || give_up "Xvfb did not start"
runtime=$(mktemp -d)
chmod 700 "$runtime"
XVFB_TEMP+=("$runtime")
EVIDENCE+=("weston's output|$runtime/weston.log" "the window tests on Wayland|$runtime/window_tests.log")
export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=corvell-test-$$
weston --backend=x11-backend.so --use-pixman --no-config --socket="$WAYLAND_DISPLAY" \
    --width=1024 --height=768 --idle-time=0 >"$runtime/weston.log" 2>&1 &
XVFB_CHILDREN=($! "${XVFB_CHILDREN[@]}")
for _ in $(seq 300); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || give_up "weston did not start: $(tail -n 5 "$runtime/weston.log")"
# The window draws in shared memory and needs no OpenGL: without a graphics card Qt's EGL
# integration would load Mesa's software driver, which is unloaded at exit still holding memory
# that LeakSanitizer can no longer name, and no suppression can.
on_wayland() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$@"
}

on_wayland timeout 240 "$window_tests" >"$runtime/window_tests.log" 2>&1
status=$?
grep -E '^(FAIL|QFATAL|Totals)|Loc:' "$runtime/window_tests.log"
# A sanitizer's report, whole: its stacks come before the last lines the evidence shows.
sed -n '/ERROR: [A-Za-z]*Sanitizer/,/^SUMMARY/p' "$runtime/window_tests.log"
check "the window tests on Wayland, exit status" 0 "$status"

trace=$runtime/protocol.log
EVIDENCE+=("the program's protocol trace|$trace")
WAYLAND_DEBUG=1 on_wayland "$binary" 2>"$trace" &
app=$!
XVFB_CHILDREN=("$app" "${XVFB_CHILDREN[@]}")
for _ in $(seq 300); do
    grep -q 'xdg_surface@[0-9]*\.ack_configure' "$trace" && break
    sleep 0.1
done
kill "$app"
wait "$app" 2>/dev/null
last_request() { grep -oE "xdg_toplevel@[0-9]+\.$1\(.*\)" "$trace" | tail -n 1 | sed 's/^[^(]*//'; }
check "the app id the compositor gets" "(\"$app_id\")" "$(last_request set_app_id)"
check "the menu entry is named by the app id" "$app_id.desktop" "$(basename "$desktop_file")"
check "the menu entry's icon is named by the app id" "Icon=$app_id" "$(grep '^Icon=' "$desktop_file")"
check "the title" '("Corvell settings v. 1.0")' "$(last_request set_title)"
min_size=$(last_request set_min_size)
check "a fixed size: the largest size is the smallest" "$min_size" "$(last_request set_max_size)"
check "the smallest size is the window's" "(817, 432)" "$min_size"

finish

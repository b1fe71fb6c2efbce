#!/usr/bin/env bash
# The real program under a real window manager (openbox on Xvfb): what the window asks of the
# window manager, what the window manager then offers, and what happens when it is asked to make
# the window full screen or maximise it. openbox itself offers minimise and full screen to every
# normal window whatever its hints say, so those two offers are not the window's to withdraw; what
# the window can do is ask for no more than moving and closing, and refuse full screen.
# Usage: window_manager_test.sh PATH/TO/corvell-settings
set -uo pipefail
binary=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tally.sh"
start_xvfb || give_up "Xvfb did not start"

# Waits up to 10 s for command "$@" to succeed.
wait_for() {
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

openbox --sm-disable >/dev/null 2>&1 &
XVFB_CHILDREN=("$!" "${XVFB_CHILDREN[@]}")
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for wm_running || give_up "openbox did not start"

launch_and_wait '^Corvell settings' "$binary" || give_up "the window did not appear"
managed() { xprop -id "$WINDOW" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE; }
wait_for managed || give_up "openbox did not manage the window"

# The Motif hints: flags (functions and decorations given), functions (move and close), and
# decorations (border, title and window menu: no resize handle, no minimise or maximise button).
check "the window asks only to be moved and closed" "0x3, 0x24, 0x1a" \
    "$(xprop -id "$WINDOW" _MOTIF_WM_HINTS | sed -E 's/.* = ([^,]+, [^,]+, [^,]+),.*/\1/')"

actions=$(xprop -id "$WINDOW" _NET_WM_ALLOWED_ACTIONS)
offered() { grep -q "_NET_WM_ACTION_$1\b" <<<"$actions" && echo offered || echo "not offered"; }
check "close is offered" offered "$(offered CLOSE)"
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    check "$action is not offered" "not offered" "$(offered "$action")"
done

size() { xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}'; }
state() { xprop -id "$WINDOW" _NET_WM_STATE | grep -oE 'FULLSCREEN|MAXIMIZED_(HORZ|VERT)' | sort -u | tr '\n' ' '; }
# Asked anyway, the window keeps its size and its normal state.
for request in fullscreen maximized_horz,maximized_vert; do
    wmctrl -i -r "$WINDOW" -b "add,$request"
    sleep 1
    check "asked for $request, the window keeps its size" "817x432" "$(size)"
    check "asked for $request, the window's state stays normal" "" "$(state)"
done

finish

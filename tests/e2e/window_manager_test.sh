#!/usr/bin/env bash
# The real program under a real window manager (openbox on Xvfb): what the window asks of the
# window manager, what the window manager then offers, what happens when it is asked to make the
# window full screen or maximise it, and where the N from frequency dialog opens. openbox itself
# offers minimise and full screen to every normal window whatever its hints say, so those two
# offers are not the window's to withdraw; what the window can do is ask for no more than moving
# and closing, and refuse full screen.
# Usage: window_manager_test.sh PATH/TO/corvell-settings
set -uo pipefail
binary=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../tools/xvfb.sh"
source "$here/../support/tally.sh"
source "$here/x_waits.sh"

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
managed() { xprop -id "$WINDOW" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE; }

# A private X server with a screen of size $1 (WIDTHxHEIGHT), openbox on it, and the program's
# window as openbox placed it.
start_under_openbox() {
    SCREEN=$1
    start_xvfb "$SCREEN" || give_up "Xvfb did not start"
    openbox --sm-disable >/dev/null 2>&1 &
    XVFB_CHILDREN=("$!" "${XVFB_CHILDREN[@]}")
    wait_for wm_running || give_up "openbox did not start"
    launch_and_wait '^Corvell settings' "$binary" || give_up "the window did not appear"
    wait_for managed || give_up "openbox did not manage the window"
}

start_under_openbox 1920x1200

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

WIDTH=817 # the window's own size, without its frame
HEIGHT=432
size() { xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}'; }
states() { xprop -id "$WINDOW" _NET_WM_STATE; }
state() { states | grep -oE 'FULLSCREEN|MAXIMIZED_(HORZ|VERT)' | sort -u | tr '\n' ' '; }
above() { states | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }
# Asked anyway, the window keeps its size and its normal state. openbox handles requests in turn,
# so once it has carried out a later one (keeping the window above the others), it has handled
# the first: it has made the window full screen, which the window then undoes, or refused.
for request in fullscreen maximized_horz,maximized_vert; do
    wmctrl -i -r "$WINDOW" -b "add,$request"
    wmctrl -i -r "$WINDOW" -b add,above
    wait_for above || give_up "openbox did not keep the window above the others"
    check_eventually "asked for $request, the window's state stays normal" "" state
    check_eventually "asked for $request, the window keeps its size" "${WIDTH}x$HEIGHT" size
    wmctrl -i -r "$WINDOW" -b remove,above
    wait_for not_above || give_up "openbox kept the window above the others"
done

# A window's frame as openbox draws it, title bar and borders included: "LEFT TOP RIGHT BOTTOM" in
# screen pixels, RIGHT and BOTTOM the first column and row past it.
frame() {
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
        /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.* = //; s/,//g')
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '; }

# Where frame $2 lies against the window's frame $1.
side() {
    local l1 t1 r1 b1 l2 t2 r2 b2
    read -r l1 t1 r1 b1 <<<"$1"
    read -r l2 t2 r2 b2 <<<"$2"
    if [ "$l2" -ge "$r1" ]; then echo "on the window's right"
    elif [ "$r2" -le "$l1" ]; then echo "on the window's left"
    elif [ "$t2" -ge "$b1" ]; then echo "below the window"
    elif [ "$b2" -le "$t1" ]; then echo "above the window"
    else echo "over the window"; fi
}

# Opens N from frequency with its shortcut and checks that its frame lies where $1 says (as side
# puts it), on the screen; then closes it with Escape.
check_dialog_opens() {
    local dialog window_frame dialog_frame where left top right bottom problem=""
    wait_for focused "$WINDOW" || give_up "the window does not have the keyboard"
    xdotool key ctrl+shift+f
    wait_for titled_shown "N from frequency" || give_up "Ctrl+Shift+F opened no dialog"
    dialog=$(shown "N from frequency")
    wait_for framed "$dialog" || give_up "openbox did not frame the dialog"
    wait_for focused "$dialog" || give_up "the dialog did not take the keyboard"
    window_frame=$(frame "$WINDOW")
    dialog_frame=$(frame "$dialog")
    where=$(side "$window_frame" "$dialog_frame")
    read -r left top right bottom <<<"$dialog_frame"
    if [ "$where" != "$1" ]; then
        problem="it opened $where"
    elif [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "${SCREEN%x*}" ] ||
        [ "$bottom" -gt "${SCREEN#*x}" ]; then
        problem="it is not all on the screen"
    fi
    [ -z "$problem" ] || problem+=" (the window's frame $window_frame, the dialog's $dialog_frame)"
    report "on a $SCREEN screen, with the window's frame at $(cut -d' ' -f1-2 <<<"$window_frame"), Ctrl+Shift+F opens the dialog $1" "$problem"
    xdotool key Escape
    wait_for gone "$dialog" || give_up "Escape did not close the dialog"
}

# openbox opens the window in the middle of the screen, with room for the dialog on both sides.
check_dialog_opens "on the window's right"
# At the screen's right edge the window leaves room on its left only. The window asks to be
# placed by its own top-left corner, so the border on its right is added.
at_right_edge() { [ "$(cut -d' ' -f3 <<<"$(frame "$WINDOW")")" -eq "${SCREEN%x*}" ]; }
border=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed -E 's/.* = [0-9]+, ([0-9]+),.*/\1/')
wmctrl -i -r "$WINDOW" -e "0,$((${SCREEN%x*} - WIDTH - border)),100,-1,-1"
wait_for at_right_edge || give_up "openbox did not move the window to the screen's right edge"
check_dialog_opens "on the window's left"

# A screen too narrow for the dialog beside the window, but tall enough below it.
stop_xvfb_processes
start_under_openbox 1024x1400
check_dialog_opens "below the window"

finish

#!/usr/bin/env bash
# Drives the real program on a real X server from outside, as a user would: types into the entry,
# clicks a mode button and a K box, pastes through the context menu and with a middle click, and
# presses Return to close each message box; opens the channel plan from the entry's menu, imports a
# radio's list and saves its image through the real file dialogs, and compares the image with
# corvell-jam's. It waits for what the window shows, never for a fixed time.
# Usage: e2e_test.sh PATH/TO/corvell-settings PATH/TO/corvell-jam
set -uo pipefail
binary=$1
jam=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../tools/xvfb.sh"
source "$here/../support/tally.sh"
source "$here/x_waits.sh"
start_xvfb || give_up "Xvfb did not start"

# Where a user clicks, in pixels from the window's top-left corner (the layout's twips / 15).
ENTRY="134 105"
ENTRY_END="172 105" # right of the text: a click there puts the cursor after the last digit
OPTION_2="128 208"
OPTION_10="128 304"
KA="64 224"
KB="64 256"
# In the channel plan.
CHANNELS="682 120"
IMPORT="639 206"
SAVE_IMAGE="582 572"

launch_and_wait '^Corvell settings' "$binary" || give_up "the window did not appear"

click() { xdotool mousemove --window "$WINDOW" $1 click "${2:-1}"; }
click_in() { xdotool mousemove --window "$1" $2 click 1; }

type_n() {
    click "$ENTRY"
    xdotool key ctrl+a
    xdotool type --delay 40 "$1"
}

# What the program shows in front of its window: the id of a message box or dialog, or "menu" for
# the entry's menu (a popup, the one kind of window no window manager would place); nothing while
# the window is alone.
in_front() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        [ "$id" == "$WINDOW" ] && continue
        if xwininfo -id "$id" | grep -q 'Override Redirect State: yes'; then
            echo menu
        else
            echo "$id"
        fi
        return 0
    done
    return 1
}

menu_shown() { [ "$(in_front)" == menu ]; }
alone() { ! in_front; }

# Opens the entry's menu with a right click, as a user reaches Paste and the window's own items.
open_menu() {
    click "$ENTRY" 3
    wait_for menu_shown || give_up "the entry's menu did not open"
}

# Closes window $1, once it has the keyboard, with the key $2.
close_with() {
    local title
    title=$(xdotool getwindowname "$1")
    wait_for focused "$1" || give_up "'$title' did not take the keyboard"
    xdotool key --clearmodifiers "$2"
    wait_for gone "$1" || give_up "$2 did not close '$title'"
}

# Closes the message boxes titled $1 that come one after another with Return, counting them in
# BOXES. A right click on the entry tells when the last has come: no click reaches the window
# while a box is open, so once its menu opens for one, the window has finished what it was doing.
# The clicks land by turns on two points of the entry, so that two of them are never taken for a
# double click.
PROBES=("112 105" "160 105")
close_boxes() {
    local front title
    BOXES=0
    while [ "$BOXES" -le 5 ]; do
        PROBES=("${PROBES[1]}" "${PROBES[0]}")
        click "${PROBES[0]}" 3
        wait_for in_front || give_up "neither a message box nor the entry's menu came"
        front=$(in_front)
        if [ "$front" == menu ]; then
            xdotool key Escape
            wait_for alone || give_up "Escape did not close the entry's menu"
            return
        fi
        title=$(xdotool getwindowname "$front")
        [ "$title" == "$1" ] || give_up "a box titled '$title' came where '$1' was expected"
        BOXES=$((BOXES + 1))
        close_with "$front" Return
    done
    give_up "the boxes titled '$1' kept coming"
}

# Whether the X selection $1 (clipboard or primary) holds the text $2.
holds() { [ "$(xclip -o -selection "$1")" == "$2" ]; }

# Puts $2 on the X selection $1, served by xclip until another client takes the selection or the
# test ends.
offer() {
    printf '%s' "$2" | xclip -quiet -selection "$1" >/dev/null 2>&1 &
    XVFB_CHILDREN=("$!" "${XVFB_CHILDREN[@]}")
    wait_for holds "$1" "$2" || give_up "xclip did not take the $1 selection"
}

check "the window title" "Corvell settings v. 1.0" "$(xdotool getwindowname "$WINDOW" | cut -c1-23)"

# N from a channel frequency, in the window as it starts (mode 2): the dialog from the entry's
# menu (its F item), the channel and the loop typed, Return for Use N; the entry then holds that
# N, as its text copied out shows.
open_menu
xdotool key f
wait_for titled_shown "N from frequency" || give_up "the N from frequency dialog did not open"
dialog=$(shown "N from frequency")
wait_for focused "$dialog" || give_up "the N from frequency dialog did not take the keyboard"
xdotool type --delay 40 100M
xdotool key Tab
xdotool type --delay 40 50k
xdotool key Tab Tab ctrl+a
xdotool type --delay 40 10.7M
close_with "$dialog" Return
close_boxes Overflow
check "Use N raises no message" 0 "$BOXES"
click "$ENTRY"
xdotool key ctrl+a ctrl+c
check_eventually "Use N puts the channel's N in the entry" 2214 xclip -o -selection clipboard

type_n 20000
close_boxes Overflow
check "20000 in mode 2 is refused once" 1 "$BOXES"

# The entry now holds 15999, more than mode 10 takes.
click "$OPTION_10"
close_boxes Overflow
check "mode 10 cuts 15999 back" 1 "$BOXES"

type_n 20000
close_boxes Overflow
check "20000 in mode 10 is refused twice" 2 "$BOXES"

click "$KA"
close_boxes 'Errore MODE'
check "unchecking Ka in mode 10 is refused" 1 "$BOXES"

# Text that reaches the entry without a key is calculated too: the entry's context menu (Paste
# is its P item) and a middle click with the primary selection.
click "$OPTION_2"
click "$ENTRY"
xdotool key ctrl+a
offer clipboard 20000
open_menu
xdotool key p
close_boxes Overflow
check "a context-menu Paste of 20000 in mode 2 is refused once" 1 "$BOXES"

click "$OPTION_10"
close_boxes Overflow
check "mode 10 cuts the pasted-then-cut-back 15999" 1 "$BOXES"
type_n 8479
# Ctrl+A made the entry's text the primary selection: once the window has handled the typing, it
# cannot take that selection back from xclip.
close_boxes Overflow
check "8479 in mode 10 raises no message" 0 "$BOXES"
offer primary 5
click "$ENTRY_END" 2
close_boxes Overflow
check "a middle click that makes 84795 in mode 10 is cut twice" 2 "$BOXES"

type_n 0
close_boxes 'Errore Divide-By-N'
check "0 asks for the divisor" 1 "$BOXES"

# A right-button release changes no K box but still recalculates, so the refusal comes again.
click "$KB" 3
close_boxes 'Errore Divide-By-N'
check "a right click on Kb recalculates" 1 "$BOXES"

# The channel plan from the entry's menu (its L item), beside the window: the loop typed, a 2 m
# rig's memories imported and its image saved through Qt's own file dialogs, where a path typed
# into the file name and Return choose the file. The image saved is corvell-jam's, byte for byte.
# The entry holds 0, refused again at any key released there: digits typed after it make 1000.
click "$ENTRY_END"
xdotool type --delay 40 1000
click "$OPTION_2"
close_boxes Overflow
check "01000 in mode 2 before the plan raises no message" 0 "$BOXES"
open_menu
xdotool key l
wait_for titled_shown "Channel plan" || give_up "the channel plan did not open"
plan=$(shown "Channel plan")
wait_for focused "$plan" || give_up "the channel plan did not take the keyboard"
# The reference is the one N from frequency left (50k): each field is typed over.
xdotool key ctrl+a
xdotool type --delay 40 12.5k
xdotool key Tab Tab ctrl+a
xdotool type --delay 40 -- -10.7M
xdotool key Tab Tab Tab Tab Tab Tab ctrl+a
xdotool type --delay 40 4
click_in "$plan" "$IMPORT"
wait_for titled_shown "Import…" || give_up "the open dialog did not come"
opened=$(shown "Import…")
wait_for focused "$opened" || give_up "the open dialog did not take the keyboard"
xdotool type --delay 20 "$(realpath "$here/../cli/two_metre.csv")"
close_with "$opened" Return
# The open dialog is gone from the screen before the program is done with it: a click that comes
# before it is reaches no window, and one on Save image… would be lost. The list in the text area
# says the program is done (the buttons are turned on in the same step): it is clicked in and
# copied until the copy is the file's text.
list_copied() {
    click_in "$plan" "$CHANNELS"
    xdotool key ctrl+a ctrl+c
    [ "$(xclip -o -selection clipboard)" == "$(tr -d '\r' <"$1")" ]
}
# No window manager gives the keyboard back to the plan when the open dialog has gone.
xdotool windowfocus --sync "$plan"
wait_for list_copied "$here/../cli/two_metre.csv" || give_up "the list was not imported"
saved="$XVFB_LOGS/rig.hex"
click_in "$plan" "$SAVE_IMAGE"
wait_for titled_shown "Save image…" || give_up "the save dialog did not come"
saving=$(shown "Save image…")
wait_for focused "$saving" || give_up "the save dialog did not take the keyboard"
xdotool type --delay 20 "$saved"
close_with "$saving" Return
# The image takes its name only once it is whole.
wait_for test -s "$saved" || give_up "no image was saved"
expected=$("$jam" --mode=2 --ref=12.5k --prescaler=1 --offset=-10.7M --tx-offset=0 --channels=- \
    --format=ihex --address=binary --fill=0xFF --tx-line=4 <"$here/../cli/two_metre.csv" | od -An -tx1)
check "the image saved is corvell-jam's" "$expected" "$(od -An -tx1 "$saved")"
check "corvell-jam wrote the image" 0 "$([ -n "$expected" ]; echo $?)"

finish

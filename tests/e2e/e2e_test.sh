#!/usr/bin/env bash
# Drives the real program on a real X server from outside, as a user would: types into the entry,
# clicks a mode button and a K box, pastes through the context menu and with a middle click, and
# presses Return to close each message box.
# Usage: e2e_test.sh PATH/TO/corvell-settings
set -uo pipefail
binary=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tally.sh"
start_xvfb || give_up "Xvfb did not start"

# Where a user clicks, in pixels from the window's top-left corner (the layout's twips / 15).
ENTRY="134 105"
ENTRY_END="172 105" # right of the text: a click there puts the cursor after the last digit
OPTION_2="128 208"
OPTION_10="128 304"
KA="64 224"
KB="64 256"

launch_and_wait '^Corvell settings' "$binary" || give_up "the window did not appear"

click() { xdotool mousemove --window "$WINDOW" $1 click "${2:-1}"; sleep 0.3; }

type_n() {
    click "$ENTRY"
    xdotool key ctrl+a
    xdotool type --delay 40 "$1"
}

# Waits up to $2 seconds for a visible window titled exactly $1 other than window $3.
wait_box() {
    local id
    for _ in $(seq $(($2 * 10))); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$id" != "${3:-}" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# Counts the message boxes titled $1 that come one after another, closing each with Return.
count_boxes() {
    local count=0 last="" id
    while [ "$count" -lt 5 ] && id=$(wait_box "$1" 3 "$last"); do
        count=$((count + 1))
        xdotool key --clearmodifiers Return
        last=$id
    done
    echo "$count"
}

# Puts $2 on the X selection $1 (clipboard or primary), served by xclip until another client
# takes the selection or the test ends.
offer() {
    printf '%s' "$2" | xclip -quiet -selection "$1" >/dev/null 2>&1 &
    XVFB_CHILDREN=("$!" "${XVFB_CHILDREN[@]}")
    sleep 0.3
}

check "the window title" "Corvell settings v. 1.0" "$(xdotool getwindowname "$WINDOW" | cut -c1-23)"

# N from a channel frequency, in the window as it starts (mode 2): the dialog from the entry's
# menu (its F item), the channel and the loop typed, Return for Use N; the entry then holds that
# N, as its text copied out shows.
click "$ENTRY" 3
xdotool key f
wait_box "N from frequency" 5 >/dev/null || give_up "the N from frequency dialog did not open"
xdotool type --delay 40 100M
xdotool key Tab
xdotool type --delay 40 50k
xdotool key Tab Tab ctrl+a
xdotool type --delay 40 10.7M
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^N from frequency$' >/dev/null 2>&1 || break
    sleep 0.1
done
click "$ENTRY"
xdotool key ctrl+a ctrl+c
check "Use N puts the channel's N in the entry" 2214 "$(xclip -o -selection clipboard)"
check "and raises no message" 0 "$(count_boxes Overflow)"

type_n 20000
check "20000 in mode 2 is refused once" 1 "$(count_boxes Overflow)"

# The entry now holds 15999, more than mode 10 takes.
click "$OPTION_10"
check "mode 10 cuts 15999 back" 1 "$(count_boxes Overflow)"

type_n 20000
check "20000 in mode 10 is refused twice" 2 "$(count_boxes Overflow)"

click "$KA"
check "unchecking Ka in mode 10 is refused" 1 "$(count_boxes 'Errore MODE')"

# Text that reaches the entry without a key is calculated too: the entry's context menu (Paste
# is its P item) and a middle click with the primary selection.
click "$OPTION_2"
click "$ENTRY"
xdotool key ctrl+a
offer clipboard 20000
click "$ENTRY" 3
xdotool key p
check "a context-menu Paste of 20000 in mode 2 is refused once" 1 "$(count_boxes Overflow)"

click "$OPTION_10"
check "mode 10 cuts the pasted-then-cut-back 15999" 1 "$(count_boxes Overflow)"
type_n 8479
offer primary 5
click "$ENTRY_END" 2
check "a middle click that makes 84795 in mode 10 is cut twice" 2 "$(count_boxes Overflow)"

type_n 0
check "0 asks for the divisor" 1 "$(count_boxes 'Errore Divide-By-N')"

# A right-button release changes no K box but still recalculates, so the refusal comes again.
click "$KB" 3
check "a right click on Kb recalculates" 1 "$(count_boxes 'Errore Divide-By-N')"

finish

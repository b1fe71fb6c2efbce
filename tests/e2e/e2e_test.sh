#!/usr/bin/env bash
# Drives the real program on a real X server from outside, as a user would: types into the entry,
# clicks a mode button and a K box, and presses Return to close each message box.
# Usage: e2e_test.sh PATH/TO/corvell-settings
set -uo pipefail
binary=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
start_xvfb || exit 1

# Where a user clicks, in pixels from the window's top-left corner (the layout's twips / 15).
ENTRY="134 105"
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

check "the window title" "Corvell settings v. 1.0" "$(xdotool getwindowname "$WINDOW" | cut -c1-23)"

type_n 20000
check "20000 in mode 2 is refused once" 1 "$(count_boxes Overflow)"

# The entry now holds 15999, more than mode 10 takes.
click "$OPTION_10"
check "mode 10 cuts 15999 back" 1 "$(count_boxes Overflow)"

type_n 20000
check "20000 in mode 10 is refused twice" 2 "$(count_boxes Overflow)"

click "$KA"
check "unchecking Ka in mode 10 is refused" 1 "$(count_boxes 'Errore MODE')"

type_n 0
check "0 asks for the divisor" 1 "$(count_boxes 'Errore Divide-By-N')"

# A right-button release changes no K box but still recalculates, so the refusal comes again.
click "$KB" 3
check "a right click on Kb recalculates" 1 "$(count_boxes 'Errore Divide-By-N')"

report

# Waiting for what the program or the window manager signals on the X server, never for a fixed
# time: each wait polls for its condition until a deadline generous enough for a busy machine,
# and the caller fails loudly when it passes. Needs tally.sh's check.
# shellcheck shell=bash

WAIT_SECONDS=20

wait_for() { # a command that succeeds once the condition holds, and its arguments
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Checks that a command's output comes to be the expected text; a failure names what it last gave.
check_eventually() { # description, expected, command and its arguments
    local description=$1 expected=$2 got deadline=$((SECONDS + WAIT_SECONDS))
    shift 2
    until got=$("$@" 2>/dev/null); [ "$got" == "$expected" ]; do
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.05
    done
    check "$description" "$expected" "$got"
}

# The id of the window on screen titled exactly $1, if there is one.
shown() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

titled_shown() { [ -n "$(shown "$1")" ]; }

# Whether window $1 is no longer on screen (closed, or its id gone).
gone() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Whether window $1 has the keyboard.
focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]
}

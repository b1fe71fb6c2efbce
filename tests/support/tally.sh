# The checks of a test script that runs the real program: each prints "ok: ..." or "FAILED: ...",
# and finish prints the closing "N passed, N failed" line and gives the script's exit status.
# shellcheck shell=bash

passed=0
failed=0

report() { # description, problem (empty when none)
    if [ -z "$2" ]; then
        passed=$((passed + 1))
        echo "ok: $1"
    else
        failed=$((failed + 1))
        echo "FAILED: $1: $2"
    fi
}

check() { # description, expected, actual
    if [ "$2" == "$3" ]; then
        report "$1" ""
    else
        report "$1" "expected '$2', got '$3'"
    fi
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# Ends the script at once when what the remaining checks need is not there.
give_up() { # what is missing
    report "$1" "cannot go on"
    finish
    exit 1
}

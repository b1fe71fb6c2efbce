# What the end-to-end scripts share: check compares what was expected with what the real program
# did and counts the outcome; report prints the counts and fails when any check failed.
# shellcheck shell=bash

passed=0
failed=0

check() { # description, expected, actual
    if [ "$2" == "$3" ]; then
        passed=$((passed + 1))
        echo "ok: $1"
    else
        failed=$((failed + 1))
        echo "FAILED: $1: expected '$2', got '$3'"
    fi
}

# Fails at once, before any check could run, with what went wrong.
give_up() {
    echo "FAILED: $1"
    echo "0 passed, 1 failed"
    exit 1
}

report() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

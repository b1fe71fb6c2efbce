# The checks of a test script that runs the real program: each prints "ok: ..." or "FAILED: ...",
# and finish prints the closing "N passed, N failed" line and gives the script's exit status. A
# failed run also prints the last lines of every log named in EVIDENCE ("what|file"), before the
# script's exit cleans them up, so that a red run on any machine says why.
# shellcheck shell=bash

passed=0
failed=0
EVIDENCE+=()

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

show_evidence() {
    local entry file
    for entry in "${EVIDENCE[@]}"; do
        file=${entry#*|}
        echo "---- the last lines of ${entry%%|*} ($file):"
        if [ -s "$file" ]; then tail -n 40 "$file"; else echo "(nothing was written)"; fi
    done
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ] && return 0
    show_evidence
    return 1
}

# Ends the script at once when what the remaining checks need is not there.
give_up() { # what is missing
    report "$1" "cannot go on"
    finish
    exit 1
}

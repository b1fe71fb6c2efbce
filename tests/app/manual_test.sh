#!/usr/bin/env bash
# The window's manual page renders without a single troff or man warning (as lintian checks it)
# and gives each of the window's own shortcuts with what it does.
# Usage: manual_test.sh MANUAL_PAGE
set -uo pipefail
manual=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/tally.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/manual.sh"

check "man gives no warning" "" "$(manual_warnings "$manual")"

# The KEYS section on one line.
keys=$(manual_text "$manual" | sed -n '/^KEYS$/,/^[A-Z]/p' | tr -s ' \n' ' ')
for entry in "Ctrl+Shift+C|Copy wiring." "Ctrl+Shift+F|N from frequency."; do
    shortcut=${entry%%|*} does=${entry#*|}
    if [[ $keys == *" $shortcut $does "* ]]; then
        report "KEYS gives $shortcut: $does" ""
    else
        report "KEYS gives $shortcut: $does" "the section reads: $keys"
    fi
done
finish

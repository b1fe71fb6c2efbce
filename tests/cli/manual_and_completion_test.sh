#!/usr/bin/env bash
# The manual page renders without a single troff or man warning (as lintian checks it), and the
# installed bash completion offers the options and their values.
# Usage: manual_and_completion_test.sh MANUAL_PAGE COMPLETION_SCRIPT
set -euo pipefail
manual=$1 completion=$2

source "$(dirname "${BASH_SOURCE[0]}")/../support/manual.sh"

warnings=$(manual_warnings "$manual")
if [ -n "$warnings" ]; then
    echo "man warns about $manual:"; echo "$warnings"; exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION FREQUENCIES OPTIONS 'EPROM IMAGE OPTIONS' FORMATS \
    'EXIT STATUS' EXAMPLES; do
    zcat -f "$manual" | grep -qx "\.SH \"\?$section\"\?" || { echo "no $section section"; exit 1; }
done

# shellcheck source=/dev/null
source "$completion"
offers() { # words typed so far, then the words the completion must offer
    local typed=$1; shift
    read -ra COMP_WORDS <<<"corvell-jam $typed"
    [[ $typed == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _corvell_jam
    if [ "${COMPREPLY[*]}" != "$*" ]; then
        echo "after 'corvell-jam $typed' offered '${COMPREPLY[*]}', wanted '$*'"; exit 1
    fi
}
offers '--' --mode --k --format --byte --ref --prescaler --offset --nearest --from-n \
    --first-channel --address --invert --fill --size --help --version
offers '--mode ' 2 4 5 8 10
offers '--mode 1' 10
offers '--k 1' 111 101 110
offers '--format ' text csv json hex ihex srec bin
offers '--format ihex --byte h' high
offers '--format srec --address ' binary bcd
offers '--f' --format --from-n --first-channel --fill
offers '--ref ' ''
offers '--ref 50k --offset -' ''
offers '--ref 50k --n' --nearest
offers '12' ''
echo "manual page and completion fine"

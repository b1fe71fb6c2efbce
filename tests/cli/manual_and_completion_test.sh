#!/usr/bin/env bash
# The manual page renders without a single troff or man warning (as lintian checks it), the
# manual page and the bash completion (written from the settings table when the tool is built)
# name exactly the options that corvell-jam --help lists, and the completion offers the options
# and their values.
# Usage: manual_and_completion_test.sh MANUAL_PAGE COMPLETION_SCRIPT CORVELL_JAM
set -euo pipefail
manual=$1 completion=$2 jam=$3

source "$(dirname "${BASH_SOURCE[0]}")/../support/manual.sh"

warnings=$(manual_warnings "$manual")
if [ -n "$warnings" ]; then
    echo "man warns about $manual:"; echo "$warnings"; exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION 'CHANNEL LISTS' FREQUENCIES OPTIONS 'EPROM IMAGE OPTIONS' \
    FORMATS 'EXIT STATUS' EXAMPLES; do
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

# One option a line, sorted, to compare the lists whatever their order.
sorted_lines() { tr ' ' '\n' | grep . | sort; }
same_options() { # what names them, its options, the options --help lists
    if [ "$2" != "$3" ]; then
        echo "$1 and --help name different options:"
        diff <(echo "$2") <(echo "$3") || true
        exit 1
    fi
}
help_options=$("$jam" --help | grep -oE '^  --[a-z-]+' | sorted_lines)
[ -n "$help_options" ] || { echo "--help lists no option"; exit 1; }
# Each option of the manual page is the first word after a .TP, as "\-\-name".
manual_options=$(zcat -f "$manual" | awk 'tp && $2 ~ /^\\-\\-/ { print $2 } { tp = $1 == ".TP" }' |
    sed 's/\\-/-/g' | sorted_lines)
same_options "the manual page" "$manual_options" "$help_options"
COMP_WORDS=(corvell-jam --) COMP_CWORD=1 COMPREPLY=()
_corvell_jam
same_options "the completion" "$(echo "${COMPREPLY[*]}" | sorted_lines)" "$help_options"
# The manual page states the prescaler's limit that --help states.
largest=$("$jam" --help | grep -A1 -e '--prescaler P' | grep -oE '[0-9]+$') ||
    { echo "--help gives no largest prescaler"; exit 1; }
zcat -f "$manual" | grep -q "from 1 (the default) to $largest\.\$" ||
    { echo "the manual page does not give $largest as the largest prescaler"; exit 1; }

# Each option's words, as the completion offers them, are named in the option's entry of the
# manual page, the default among them as --help marks it.
manual_entry() { # from the option's .TP to the next .TP or section, without troff's quotes
    zcat -f "$manual" | sed 's/\\-/-/g' | awk -v option="$1" '
        tp && $2 == option { inside = 1 }
        inside && !tp && ($1 == ".TP" || $1 == ".SH") { inside = 0 }
        inside { print }
        { tp = $1 == ".TP" }' | tr -d '"' | tr -s ' '
}
help=$("$jam" --help)
checked=0
while read -r option words; do
    entry=$(manual_entry "$option")
    [ -n "$entry" ] || { echo "the manual page has no entry for $option"; exit 1; }
    said=$(awk -v start="  $option " '
        index($0, start) == 1 { inside = 1; print; next }
        inside && /^  -/ { inside = 0 }
        inside { print }' <<<"$help")
    for word in $words; do
        grep -qw -e "$word" <<<"$entry" || { echo "the manual page's $option does not name $word"; exit 1; }
        if grep -qF -e "$word (the default)" <<<"$said" && ! grep -qF -e "$word (the default)" <<<"$entry"; then
            echo "the manual page's $option does not say $word (the default)"; exit 1
        fi
    done
    checked=$((checked + 1))
done < <(sed -n "s/^    \(--[a-z-]*\)) mapfile .*compgen -W '\([^']*\)'.*/\1 \2/p" "$completion")
[ "$checked" -gt 0 ] || { echo "the completion offers no option's words"; exit 1; }

# In the order --help lists them.
offers '--' --mode --k --format --ref --prescaler --offset --shift --tx-offset --channels \
    --from-image --compare --find-settings --nearest --max-error --from-n --first-channel --skip-unfit --choose-loop --max-input --crystal --ref-divider --all --output --help --version --byte \
    --address --invert --fill --size --tx-line
offers '--mode ' 2 4 5 8 10
offers '--mode 1' 10
offers '--k 1' 111 101 110
offers '--format ' text csv json hex ihex srec bin svg
offers '--format ihex --byte h' high
offers '--format srec --address ' binary bcd
offers '--f' --format --from-image --find-settings --from-n --first-channel --fill
offers '--ref ' ''
offers '--ref 50k --offset -' ''
offers '--ref 50k --n' --nearest
offers '--co' --compare
offers '--ref 50k --nearest --max-error ' ''
offers '--ref 50k --s' --shift --skip-unfit --size
offers '--ref 50k --shift -' ''
offers '--format ihex --tx-line ' ''
offers '--ref 50k --t' --tx-offset --tx-line
offers '12' ''
echo "manual page and completion fine"

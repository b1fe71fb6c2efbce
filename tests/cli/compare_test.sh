#!/usr/bin/env bash
# corvell-jam --compare run for real on images it wrote itself, rewritten by srecord and by hand:
# its exit status, the lines it prints and, for the pairs it finds the same, srec_cmp as a judge
# of their bytes that owes nothing to this program; and --find-settings finding the options an
# image was written with.
# Usage: compare_test.sh CORVELL_JAM
set -uo pipefail
jam=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/tally.sh"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
low=(--ref 12.5k --offset -10.7M)
printf '145.5M\n145.525M\n145.55M\n' >three.txt
printf '145.5M\n145.5375M\n145.55M\n' >changed.txt
printf '145.5M\n145.525M\n' >two.txt
printf '145.5M\n145.525M\nnot a frequency\n' >bad.txt
printf 'Location,Name,Frequency,Duplex,Offset\n0,,145.5,off,0\n1,,145.525,-,0.6\n2,,145.55,off,0\n' >shifted.csv
printf '\xff\xff\xff\xff\xff\xff' >blank.bin
"$jam" "${low[@]}" --channels three.txt --format ihex >three.hex
"$jam" "${low[@]}" --channels three.txt --format srec >three.srec
"$jam" "${low[@]}" --channels three.txt --format bin >three.bin
"$jam" "${low[@]}" --channels changed.txt --format ihex >changed.hex
"$jam" "${low[@]}" --channels two.txt --format srec >two.srec
"$jam" "${low[@]}" --channels three.txt --format ihex --tx-line 4 >simplex.hex
"$jam" "${low[@]}" --channels shifted.csv --format ihex --tx-line 4 >shifted.hex
# The same channels 10.7 MHz above the VCO on a 25 kHz reference.
"$jam" --ref 25k --offset 10.7M --channels three.txt --format ihex >high.hex
# The data records backwards, the end record still last; four bytes a record; a checksum broken.
{ grep -v '^:00000001FF' three.hex | tac; echo ':00000001FF'; } >reversed.hex
srec_cat three.hex -Intel -o short.hex -Intel -Output_Block_Size 4
sed '1s/..$/00/' three.hex >damaged.hex
# Mode 8, inverted, both banks from address line A6.
"$jam" "${low[@]}" --mode 8 --invert --tx-line 6 --shift -600k --format ihex 145.5M:145.7M:12.5k >found.hex

same_bytes() { # two images and their srecord formats, which srec_cmp must find alike
    srec_cmp "$1" "$2" "$3" "$4" >/dev/null 2>&1 || echo "srec_cmp finds $1 and $3 unlike"
}
check "srec_cmp: S-records hold the Intel HEX's bytes" "" "$(same_bytes three.hex -Intel three.srec -Motorola)"
check "srec_cmp: raw bytes hold them" "" "$(same_bytes three.hex -Intel three.bin -Binary)"
check "srec_cmp: reversed records hold them" "" "$(same_bytes three.hex -Intel reversed.hex -Intel)"
check "srec_cmp: short records hold them" "" "$(same_bytes three.hex -Intel short.hex -Intel)"

same="3 channels the same, 0 differ"
burns="B burns over A without erasing: every bit it changes goes from 1 to 0"
# description | exit status | a line standard output holds (fixed text; "" for none) | a line
# standard error holds (the same) | arguments
cases=(
    "the same bytes in S-records|0|$same||${low[*]} --compare three.hex three.srec"
    "the same bytes as raw bytes|0|$same||${low[*]} --compare three.bin three.hex"
    "records in another order|0|$same||${low[*]} --compare three.hex reversed.hex"
    "records of another length|0|$same||${low[*]} --compare short.hex three.srec"
    "a list against its image|0|$same||${low[*]} --compare three.txt three.hex"
    "an image against its list burns over it|0|$burns||${low[*]} --compare three.hex three.txt"
    "a channel changed, in frequency|1|channel 1: receive 145.525 MHz in A, 145.5375 MHz in B||${low[*]} --compare three.hex changed.hex"
    "a channel changed, in N|1|channel 1: receive N 10786 in A, N 10787 in B||--compare three.hex changed.hex"
    "a channel changed, counted|1|2 channels the same, 1 differs||${low[*]} --compare three.txt changed.txt"
    "a channel removed|1|channel 2: only in A||${low[*]} --compare three.hex two.srec"
    "a channel that transmits in B only|1|channel 1: transmits in B, not in A||${low[*]} --tx-line 4 --compare simplex.hex shifted.hex"
    "another loop, the same frequencies|0|$same||--ref 12.5k --ref 25k --offset -10.7M --offset 10.7M --compare three.hex high.hex"
    "another loop, in N|1|channel 0: receive N 10784 in A, N 6248 in B||--compare three.hex high.hex"
    "a blank memory takes the image|1|$burns||${low[*]} --compare blank.bin three.hex"
    "an image over a burnt one needs erasing|1|erase before burning: 0x0000 to 0x0005||${low[*]} --compare three.hex blank.bin"
    "the fill and the inversion said|0|the fill 0xFF is an erased byte: a cell left at it takes a channel later without erasing; with --invert a 1 bit is a jam input's low level: a channel changes without erasing when its inputs only go from low to high||${low[*]} --invert --compare three.txt three.txt"
    "a damaged record named by its line|2||damaged.hex:1: checksum 0x00 does not match the record (its bytes sum to|${low[*]} --compare three.hex damaged.hex"
    "a bad line of a list named|2||bad.txt:3:|${low[*]} --compare bad.txt three.hex"
    "a list without a loop|2||corvell-jam: three.txt holds a channel list: give --ref for the loop its channels go through; try 'corvell-jam --help'|--compare three.txt three.hex"
    "one side only|2||corvell-jam: --compare compares two files, A and B: each a channel list or an image; try 'corvell-jam --help'|--compare three.hex"
    "not with --from-image|2||corvell-jam: --from-image does not go with --compare; try 'corvell-jam --help'|--compare three.hex three.hex --from-image three.hex"
    "no image format|2||corvell-jam: --compare writes --format text, csv or json; try 'corvell-jam --help'|--format ihex --compare three.hex three.hex"
    "a loop option three times|2||corvell-jam: --ref comes once for both sides, or twice: for A, then B; try 'corvell-jam --help'|--ref 1k --ref 2k --ref 3k --compare three.hex three.hex"
    "--find-settings names a damaged record|2||damaged.hex:1: checksum|--from-image damaged.hex --find-settings"
    "--find-settings finds the mode itself|2||corvell-jam: --mode does not go with --find-settings, which finds the settings an image reads under; try 'corvell-jam --help'|--from-image found.hex --find-settings --mode 8"
    "--find-settings goes with --from-image|2||corvell-jam: --find-settings goes with --from-image; try 'corvell-jam --help'|--find-settings"
    "a side that cannot be read|2||missing.hex: cannot be read: No such file or directory|--compare three.hex missing.hex"
)
out=$dir/out err=$dir/err
for entry in "${cases[@]}"; do
    IFS='|' read -r description status stdout stderr arguments <<<"$entry"
    # shellcheck disable=SC2086 # the arguments are words
    "$jam" $arguments >"$out" 2>"$err" </dev/null
    got=$?
    problem=""
    if [ "$got" -ne "$status" ]; then
        problem="exit status $got, not $status"
    elif [ -n "$stdout" ] && ! grep -qF -e "$stdout" "$out"; then
        problem="standard output holds no line '$stdout'"
    elif [ -n "$stderr" ] && ! grep -qF -e "$stderr" "$err"; then
        problem="standard error holds no line '$stderr'"
    fi
    if [ -n "$problem" ]; then
        problem="$problem; standard output: $(head -c 600 "$out"); standard error: $(head -c 600 "$err")"
    fi
    report "$description" "$problem"
done

# Standard input as one side; the CSV's rows and the JSON's object.
got=$("$jam" "${low[@]}" --compare - three.hex <three.srec 2>&1)
check "a side from standard input" "$same" "$(grep -F "$same" <<<"$got")"
got=$("$jam" "${low[@]}" --format csv --compare three.hex changed.hex)
check "the CSV's rows" "what,channel,a,b,moved_to,count,first_address,last_address
receive,1,145525000,145537500,,,,
same,,,,,2,,
differ,,,,,1,," "$(grep -v '^needs_erasing' <<<"$got")"
got=$("$jam" "${low[@]}" --format json --compare three.hex changed.hex |
    python3 -c 'import json, sys; d = json.load(sys.stdin); print(d["channels"], d["same"], d["differ"])')
check "the JSON's object" "[{'channel': 1, 'what': 'receive', 'a': '145525000', 'b': '145537500'}] 2 1" "$got"
got=$("$jam" --from-image found.hex --find-settings | sed -n 2p)
check "--find-settings finds mode 8, inverted, tx line 6 first" \
    "8 yes binary 6 17 10784-11608 yes" "$(tr -s " " <<<"$got")"

finish

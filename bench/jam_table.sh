#!/usr/bin/env bash
# corvell-jam writing to /dev/null, side by side with cat writing the same bytes from files to
# /dev/null, five processes each way, the median of RUNS batches taken in turns: the whole table
# (every N each mode takes, in all five modes) in each table format, then a 1,000-channel plan in
# every format, images included, a radio's 1,000 memories with shifts as both banks in one Intel
# HEX image, and the start-up alone; the loop chooser on the 1,000 channels against their plan
# with one loop; then a full 64 KiB channel EPROM with both banks read back to its list, against
# cat of the image itself. Then the peak memory of one row and of a whole mode's table, which
# should not differ.
# Usage: bench/jam_table.sh [CORVELL_JAM]   (without it, builds the release tree in build-bench)
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
need_packages time
jam=${1:-}
if [ -z "$jam" ]; then
    need_packages "${BUILD_PACKAGES[@]}"
    BUILD_DIR="$ROOT/build-bench" build_tree -DCMAKE_BUILD_TYPE=Release -DCORVELL_TESTS=OFF \
        -DCORVELL_BENCH=ON >/dev/null
    jam="$ROOT/build-bench/cli/corvell-jam"
fi

RUNS=${RUNS:-21}
modes=(2 4 5 8 10)
largest=([2]=15999 [4]=15999 [5]=9999 [8]=15999 [10]=9999)
# 144 MHz to 156.4875 MHz in 12.5 kHz steps, low-side injection: N from 10664 to 11663.
plan=(--ref 12.5k --offset -10.7M 144M:156.4875M:12.5k)
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
# A radio's 1,000 memories as a programming tool exports them, on the same 2 m to 156 MHz grid:
# repeaters shifted down and up, simplex, receive only and split, in turns.
awk 'BEGIN {
    print "Location,Name,Frequency,Duplex,Offset,Tone,Mode,Comment"
    split("-,+,,off,split", duplex, ",")
    for (i = 0; i < 1000; i++) {
        hz = 144000000 + i * 12500
        d = duplex[i % 5 + 1]
        offset = d == "split" ? sprintf("%d.%06d", (hz - 1600000) / 1000000, (hz - 1600000) % 1000000) : "0.600000"
        printf "%d,\"Memory, %d\",%d.%06d,%s,%s,,FM,\r\n", i, i, hz / 1000000, hz % 1000000, d, offset
    }
}' >"$files/radio.csv"
radio=(--ref 12.5k --offset -10.7M --channels "$files/radio.csv" --tx-line 11)

# The five processes of a batch: one per mode for the whole table, five alike for the plan.
table_args() { # run (0 to 4), format
    echo --mode "${modes[$1]}" --format "$2" "1-${largest[${modes[$1]}]}"
}
plan_args() { # run, format
    echo "${plan[@]}" --format "$2"
}
radio_args() { # run, format
    echo "${radio[@]}" --format "$2"
}
start_args() { # run, format: a run that writes one line, for the start-up alone
    echo "--$2"
}

us_now() { echo $(($(date +%s%N) / 1000)); }
median() { sort -n | awk '{a[NR] = $1} END {printf "%.2f", a[int((NR + 1) / 2)] / 1000}'; }
# The five argument lists are made before the clock starts: making them forks a subshell each,
# which cat's side does not pay.
declare -a batch_args
prepare_batch() { # arguments function, format
    local run
    batch_args=()
    for run in 0 1 2 3 4; do batch_args[run]=$("$1" "$run" "$2"); done
}
jam_batch() {
    local run
    # shellcheck disable=SC2086 # the arguments are words without spaces
    for run in 0 1 2 3 4; do "$jam" ${batch_args[run]} >/dev/null; done
}
cat_batch() { # arguments function, format
    local run
    for run in 0 1 2 3 4; do cat "$files/$1.$2.$run" >/dev/null; done
}
time_batch() { # batch, arguments function, format: prints the batch's time in microseconds
    local start
    start=$(us_now)
    "$1" "$2" "$3"
    echo $(($(us_now) - start))
}
# Alternating the two keeps a busy machine's ups and downs from favouring either side.
time_both() { # arguments function, format[, cat's batch]: the median batch times of both
    local jam_times="" cat_times=""
    for _ in $(seq "$RUNS"); do
        jam_times+="$(time_batch jam_batch "$1" "$2")"$'\n'
        cat_times+="$(time_batch "${3:-cat_batch}" "$1" "$2")"$'\n'
    done
    echo "$(median <<<"$jam_times") $(median <<<"$cat_times")"
}
report_header() { printf '%-6s %10s %14s %10s %7s\n' format bytes corvell-jam cat ratio; }
report_row() { # format, bytes, corvell-jam's ms, cat's ms
    printf '%-6s %10s %11s ms %7s ms %6.2fx\n' "$1" "$2" "$3" "$4" \
        "$(awk -v a="$3" -v b="$4" 'BEGIN {print a / b}')"
}
compare() { # arguments function, formats ...
    local args=$1 format run bytes jam_ms cat_ms
    shift
    report_header
    for format in "$@"; do
        # shellcheck disable=SC2046
        for run in 0 1 2 3 4; do "$jam" $("$args" "$run" "$format") >"$files/$args.$format.$run"; done
        bytes=$(cat "$files/$args.$format".* | wc -c)
        cat_batch "$args" "$format" # the files into the page cache before anything is timed
        prepare_batch "$args" "$format"
        read -r jam_ms cat_ms < <(time_both "$args" "$format")
        report_row "$format" "$bytes" "$jam_ms" "$cat_ms"
    done
}

echo "== corvell-jam writing the whole table to /dev/null, against cat of the same bytes from files"
compare table_args csv json hex text
echo "$(cat "$files"/table_args.hex.* | wc -l) rows (one hex line each), median of $RUNS batches"

echo "== corvell-jam writing a 1,000-channel plan (${plan[*]}) five times, against cat"
compare plan_args csv json hex text ihex srec bin
echo "== corvell-jam writing a radio's 1,000 memories with shifts as both banks (${radio[*]}), against cat"
compare radio_args ihex
echo "== corvell-jam starting and writing one line, against cat (what any run above costs at least)"
compare start_args version

# The chooser on the plan's 1,000 channels with the usual prescalers, against the plan of the same
# channels with one loop: it tries every loop the list's step allows, and should take at most
# twice the plan's time.
choose_args() { # run, format
    echo --choose-loop "${plan[@]:2}" --format "$2"
}
one_loop_batch() { # arguments function, format: the plan in the same format, five times
    local run
    for run in 0 1 2 3 4; do "$jam" "${plan[@]}" --format "$2" >/dev/null; done
}
echo "== corvell-jam --choose-loop on the plan's 1,000 channels, against the plan with one loop (five each)"
prepare_batch choose_args text
read -r choose_ms plan_ms < <(time_both choose_args text one_loop_batch)
printf 'choose %8s ms   plan %8s ms   %6.2fx\n' "$choose_ms" "$plan_ms" \
    "$(awk -v a="$choose_ms" -v b="$plan_ms" 'BEGIN {print a / b}')"

# A full 64 KiB memory: 16,384 channels of a 2 m rig, the transmit words from 0x8000, read back
# from each image format to its memory CSV, five times, against cat of the image read.
awk 'BEGIN {
    print "Location,Name,Frequency,Duplex,Offset"
    for (i = 0; i < 16384; i++) {
        hz = 125000000 + (i % 4000) * 12500
        printf "%d,,%d.%06d,-,0.600000\n", i, hz / 1000000, hz % 1000000
    }
}' >"$files/full.csv"
full=(--ref 12.5k --offset -10.7M --tx-line 15 --size 64K)
for format in ihex srec bin; do
    "$jam" "${full[@]}" --channels "$files/full.csv" --format "$format" -o "$files/full.$format"
done
read_back_args() { # run, format
    echo "${full[@]}" --from-image "$files/full.$2"
}
# What cat reads here is the image, not what corvell-jam writes.
image_batch() { # arguments function, format
    local run
    for run in 0 1 2 3 4; do cat "$files/full.$2" >/dev/null; done
}
echo "== corvell-jam reading a full 64 KiB image with both banks back to its list, against cat of the image"
report_header
for format in ihex srec bin; do
    # shellcheck disable=SC2046 # the arguments are words without spaces
    "$jam" $(read_back_args 0 "$format") | cmp -s - "$files/full.csv" ||
        { echo "the $format image does not read back to its list"; exit 1; }
    prepare_batch read_back_args "$format"
    read -r jam_ms cat_ms < <(time_both read_back_args "$format" image_batch)
    report_row "$format" "$(wc -c <"$files/full.$format")" "$jam_ms" "$cat_ms"
done

peak_kb() { /usr/bin/time -f %M "$jam" "$@" 2>&1 >/dev/null; }
echo "peak memory: one row $(peak_kb --format csv 1) kB, 15999 rows $(peak_kb --format csv 1-15999) kB"

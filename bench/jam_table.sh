#!/usr/bin/env bash
# corvell-jam writing the whole table (every N each mode takes, in all five modes) in each format
# to /dev/null, side by side with cat writing the same bytes from files to /dev/null: five
# processes each way, the median of RUNS batches taken in turns. Then the peak memory of one row
# and of a whole mode's table, which should not differ.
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
tables=$(mktemp -d)
trap 'rm -rf "$tables"' EXIT

us_now() { echo $(($(date +%s%N) / 1000)); }
median() { sort -n | awk '{a[NR] = $1} END {printf "%.2f", a[int((NR + 1) / 2)] / 1000}'; }
jam_batch() {
    local m
    for m in "${modes[@]}"; do "$jam" --mode "$m" --format "$1" "1-${largest[$m]}" >/dev/null; done
}
cat_batch() {
    local m
    for m in "${modes[@]}"; do cat "$tables/$1.$m" >/dev/null; done
}
time_batch() { # command, format: prints the batch's time in microseconds
    local start
    start=$(us_now)
    "$1" "$2"
    echo $(($(us_now) - start))
}
# Alternating the two keeps a busy machine's ups and downs from favouring either side.
time_both() { # format: prints the median batch times of corvell-jam and of cat, in ms
    local jam_times="" cat_times=""
    for _ in $(seq "$RUNS"); do
        jam_times+="$(time_batch jam_batch "$1")"$'\n'
        cat_times+="$(time_batch cat_batch "$1")"$'\n'
    done
    echo "$(median <<<"$jam_times") $(median <<<"$cat_times")"
}

echo "== corvell-jam writing the whole table to /dev/null, against cat of the same bytes from files"
printf '%-6s %10s %14s %10s %7s\n' format bytes corvell-jam cat ratio
for format in csv json hex text; do
    for m in "${modes[@]}"; do
        "$jam" --mode "$m" --format "$format" "1-${largest[$m]}" >"$tables/$format.$m"
    done
    bytes=$(cat "$tables/$format".* | wc -c)
    cat_batch "$format" # the files into the page cache before anything is timed
    read -r jam_ms cat_ms < <(time_both "$format")
    printf '%-6s %10s %11s ms %7s ms %6.2fx\n' "$format" "$bytes" "$jam_ms" "$cat_ms" \
        "$(awk -v a="$jam_ms" -v b="$cat_ms" 'BEGIN {print a / b}')"
done

echo "$(cat "$tables"/hex.* | wc -l) rows (one hex line each), median of $RUNS batches"
peak_kb() { /usr/bin/time -f %M "$jam" "$@" 2>&1 >/dev/null; }
echo "peak memory: one row $(peak_kb --format csv 1) kB, 15999 rows $(peak_kb --format csv 1-15999) kB"

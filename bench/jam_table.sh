#!/usr/bin/env bash
# corvell-jam writing the whole table (every N each mode takes, in all five modes) in each format
# to /dev/null, side by side with cat writing the same bytes from files to /dev/null: five
# processes each way, the median of RUNS batches. Then the peak memory of one row and of a whole
# mode's table, which should not differ.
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

modes=(2 4 5 8 10)
largest=([2]=15999 [4]=15999 [5]=9999 [8]=15999 [10]=9999)
tables=$(mktemp -d)
trap 'rm -rf "$tables"' EXIT

ms_now() { echo $(($(date +%s%N) / 1000)); } # microseconds, in fact
median() { sort -n | awk '{a[NR] = $1} END {printf "%.2f", a[int((NR + 1) / 2)] / 1000}'; }
jam_batch() {
    local m
    for m in "${modes[@]}"; do "$jam" --mode "$m" --format "$1" "1-${largest[$m]}" >/dev/null; done
}
cat_batch() {
    local m
    for m in "${modes[@]}"; do cat "$tables/$1.$m" >/dev/null; done
}
time_batches() { # command, format: prints the median batch time in ms
    local start times=""
    for _ in $(seq "$RUNS"); do
        start=$(ms_now)
        "$1" "$2"
        times+="$(($(ms_now) - start))"$'\n'
    done
    median <<<"$times"
}

echo "== corvell-jam: the whole table ($(( 3 * 15999 + 2 * 9999 )) rows) to /dev/null against cat of the same bytes, median of ${RUNS:=21}"
printf '%-6s %10s %14s %10s %7s\n' format bytes corvell-jam cat ratio
for format in csv json hex text; do
    for m in "${modes[@]}"; do
        "$jam" --mode "$m" --format "$format" "1-${largest[$m]}" >"$tables/$format.$m"
    done
    bytes=$(cat "$tables/$format".* | wc -c)
    cat_batch "$format" # the files into the page cache before anything is timed
    jam_ms=$(time_batches jam_batch "$format")
    cat_ms=$(time_batches cat_batch "$format")
    printf '%-6s %10s %11s ms %7s ms %6.2fx\n' "$format" "$bytes" "$jam_ms" "$cat_ms" \
        "$(awk -v a="$jam_ms" -v b="$cat_ms" 'BEGIN {print a / b}')"
done

peak_kb() { /usr/bin/time -f %M "$jam" "$@" 2>&1 >/dev/null; }
echo "peak memory: one row $(peak_kb --format csv 1) kB, 15999 rows $(peak_kb --format csv 1-15999) kB"

#!/usr/bin/env bash
# Builds the benchmarks (release build, in build-bench) and prints their figures:
# the calculation per call, keystroke to updated window, a 10,000-channel plan to its table
# drawn, and start-up time and peak memory
# against a bare Qt window with as many widgets, and corvell-jam writing whole tables and a
# 1,000-channel plan against cat.
# --short: what CI runs, every benchmark over a few runs in the test command's tree, so that one
# that no longer runs fails; its figures are printed but judged by no target.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
need_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev xvfb xauth xdotool
if [ "${1:-}" = --short ]; then
    export RUNS=3 KEYS=50 PLAN_RUNS=2
    tree="$BUILD_DIR"
    build_tree -DCORVELL_TESTS=ON -DCORVELL_BENCH=ON >/dev/null
    compute_options=(--benchmark_min_time=0.01)
else
    tree="$ROOT/build-bench"
    BUILD_DIR="$tree" build_tree -DCMAKE_BUILD_TYPE=Release -DCORVELL_TESTS=OFF \
        -DCORVELL_BENCH=ON >/dev/null
    compute_options=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
fi
bench="$tree/bench"

echo "== ComputeJamSettings, every entry from 1 to 15999 (one core)"
taskset -c 0 "$bench/compute_bench" "${compute_options[@]}" --benchmark_filter=. 2>/dev/null \
    | grep -E '_median|_mean|^BM_ComputeJam'

echo "== Keystroke to updated window"
"$bench/keystroke_bench" 2>/dev/null

echo "== Channel plan: a 10,000-channel list changed to its table drawn"
"$bench/plan_bench" 2>/dev/null

echo "== Start-up to mapped window, and peak memory (median of ${RUNS:=15} runs each)"
source "$ROOT/tools/xvfb.sh"
start_xvfb
measure() { # title regex, program: prints "milliseconds peak-kB" of one run
    local start end peak
    start=$(date +%s%N)
    "$2" >/dev/null 2>&1 &
    APP_PID=$!
    # Polled every few milliseconds: xdotool's own --sync waits half a second between looks.
    for _ in $(seq 2000); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && break
        sleep 0.002
    done
    end=$(date +%s%N)
    sleep 0.3 # let it finish its first paint before reading the peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$APP_PID/status")
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $peak"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
declare -A ms kb
for program in corvell-settings baseline; do ms[$program]=""; kb[$program]=""; done
for _ in $(seq "$RUNS"); do
    read -r t m < <(measure '^Corvell settings' "$tree/app/corvell-settings")
    ms[corvell-settings]+="$t"$'\n'; kb[corvell-settings]+="$m"$'\n'
    read -r t m < <(measure '^Baseline window$' "$bench/baseline_window")
    ms[baseline]+="$t"$'\n'; kb[baseline]+="$m"$'\n'
done
for program in corvell-settings baseline; do
    printf '%-17s start-up %4s ms   peak memory %6s kB\n' "$program" \
        "$(median <<<"${ms[$program]}")" "$(median <<<"${kb[$program]}")"
done

bash "$ROOT/bench/jam_table.sh" "$tree/cli/corvell-jam"

#!/usr/bin/env bash
# What CI checks beyond the test command: the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded fuzzing run, the Debian packages, clang-tidy, and every
# benchmark in a short run.
# Run the test command first: clang-tidy uses its build (the packages are built in a tree of their
# own, with Debian's flags).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang libclang-rt-14-dev clang-tidy

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
BUILD_DIR="$ROOT/build-asan" build_tree -DCORVELL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-asan" --output-on-failure -j2

# Each fuzzer for FUZZ_SECONDS from its own seed entries: the calculation, and the channel list
# reader and the image reader, whose inputs are whole files.
echo "== Fuzzing the calculation, the channel lists and the image reader for ${FUZZ_SECONDS:=30} s each"
CXX=clang++ BUILD_DIR="$ROOT/build-fuzz" build_tree -DCORVELL_WINDOW=OFF -DCORVELL_TESTS=OFF \
    -DCORVELL_FUZZ=ON
fuzz() {
    local fuzzer=$1 seeds=$2 max_len=$3 corpus log
    corpus=$(mktemp -d)
    cp "$ROOT/fuzz/$seeds"/* "$corpus"
    log=$(mktemp)
    if ! "$ROOT/build-fuzz/fuzz/$fuzzer" -max_total_time="$FUZZ_SECONDS" -max_len="$max_len" \
        -print_final_stats=1 "$corpus" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    echo "$fuzzer: $(grep -E '^(Done|stat::number_of_executed_units)' "$log" | tr '\n' ' ')"
    rm -rf "$corpus" "$log"
}
fuzz jam_settings_fuzzer corpus 64
fuzz channel_list_fuzzer channel_list_corpus 4096
fuzz image_reading_fuzzer image_corpus 4096

echo "== Debian packages"
bash "$ROOT/tools/check-package.sh"

echo "== clang-tidy"
bash "$ROOT/tools/tidy.sh"

echo "== Every benchmark, briefly: each still runs (its figures are not judged here)"
bash "$ROOT/bench/run.sh" --short
bash "$ROOT/bench/web_bench.sh" --short

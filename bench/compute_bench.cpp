// Cost of one calculation: every entry from "1" to "15999" in every mode, one call per item.
#include "core/counter_modes.h"
#include "core/jam_settings.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Built once, on the first call, so that no string is made inside the timed loop.
const std::vector<std::string>& entries() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        for (int n = 1; n <= corvell::kLargestN; ++n) {
            v.push_back(std::to_string(n));
        }
        return v;
    }();
    return all;
}

void BM_ComputeJamSettings(benchmark::State& state) {
    const corvell::ModeRow& row = corvell::kModeRows[static_cast<std::size_t>(state.range(0))];
    const int kCode = corvell::kCodeOf(row.k);
    const std::vector<std::string>& all = entries();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(corvell::ComputeJamSettings(all[i], kCode, row.mode));
        // Wraps to the first entry after the last, so any iteration count stays in range; a run
        // shorter than the list covers only its lower N.
        i = i + 1 == all.size() ? 0 : i + 1;
    }
    state.SetLabel("mode " + std::to_string(row.mode));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// The argument is an index into kModeRows, both ends included, hence size less one.
BENCHMARK(BM_ComputeJamSettings)->DenseRange(0, corvell::kModeRows.size() - 1);
BENCHMARK_MAIN();

// A plan checked whole before anything is written: every channel the chip cannot take (no N, an N
// the mode cannot take, an address past the memory) is found, not only the first, and so is what
// keeps the plan as a whole from an image (a transmit bank without its address line, or inside
// the receive one). With skipUnfit the channels refused are left out and the rest is the plan.
#pragma once

#include "plan/refusal.h"
#include "plan/request.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvell::plan {

// How many refused channels a check keeps, in the plan's order; the rest are counted.
inline constexpr std::size_t kRefusalsKept = 20;

struct PlanCheck {
    std::vector<Refusal> refusals; // the first kRefusalsKept channels refused
    std::int64_t refused = 0;      // every channel refused
    std::int64_t channels = 0;     // every channel of the plan, refused ones included
    std::optional<Refusal> planRefusal;
    // Whether the plan can be written: nothing refused, or only channels that are left out.
    bool skipUnfit = false;
    [[nodiscard]] bool writable() const { return !planRefusal && (refused == 0 || skipUnfit); }
};

// The plan checked and laid out for writing, every row worked out once: in an image the channels
// put in the order of their numbers, as the image's addresses run, and the image's size set when
// none is given (up to the last channel's data, in the transmit bank with a transmit line). With
// skipUnfit the refused channels' places go into request.skipped.
PlanCheck checkAndLayOutPlan(Request& request);

} // namespace corvell::plan

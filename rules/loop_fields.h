// The loop's fields that mean the same in "N from frequency" and in the channel plan: the
// reference, the prescaler and the receive offset. Both dialogs read and write one copy while the
// program runs, so that a loop typed into either is there in the other.
#pragma once

#include "core/loop_plan.h"
#include "core/translatable.h"

#include <memory>
#include <string>

namespace corvell::rules {

struct LoopFields {
    std::string reference;
    std::string prescaler = kNoPrescaler;
    std::string offset = kNoOffset;
};

using SharedLoopFields = std::shared_ptr<LoopFields>;

// What a dialog says while its reference is empty.
inline constexpr const char* kTypeReference =
    QT_TRANSLATE_NOOP("Wording", "Type the reference, the frequency the loop compares at");

} // namespace corvell::rules

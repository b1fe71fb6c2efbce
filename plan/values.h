// A setting's value read from its text into the request, as the command line and the plan's
// fields both give it. What is wrong with a value is said without the setting's name: each face
// puts its own name for the setting before it.
#pragma once

#include "request.h"
#include "settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvell::plan {

// Why a value does not read: a verb phrase ("takes a byte, ..., not "x"") that follows the
// setting's name after a space, or a sentence of its own that follows it after a colon.
struct ValueProblem {
    std::string text;
    bool verbPhrase = true;
};

// "NAME takes ..." or "NAME: ...".
std::string problemNamed(std::string_view name, const ValueProblem& problem);

// A whole number from 0 to largest, decimal digits only.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t largest);

// text as the value of setting, into the request: the loop's figures into request.loop (made when
// the first of them comes, its mode set after), a flag set whatever its text. The list, the
// output and --help and --version are read elsewhere.
std::optional<ValueProblem> readSetting(Setting setting, std::string_view text, Request& request);

} // namespace corvell::plan

// A setting's value read from its text into the request, as the command line and the plan's
// fields both give it. What is wrong with a value is said without the setting's name: each face
// puts its own name for the setting before it.
#pragma once

#include "plan/request.h"
#include "plan/settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvell::plan {

// Why a value does not read, as a sentence about the setting whose name each face gives it: a
// marked text with %1 where the name goes ("%1 takes a byte, ..., not %2"), and its other parts.
struct ValueProblem {
    const char* sentence = nullptr;
    std::string first;  // %2: the value as typed, quoted, a figure, or a sentence already said
    std::string second; // %3, where the sentence has one
};

// "NAME takes ..." or "NAME: ...", in the user's language.
std::string problemNamed(std::string_view name, const ValueProblem& problem);

// Items as a sentence lists them, "text, csv or bin", in the user's language.
std::string listed(std::span<const std::string> items);

// Items as a sentence names them all: "1, 2, 3 and 4", in the user's language.
std::string listedAll(std::span<const std::string> items);

// A setting's words as a sentence lists them: "low or high".
std::string wordsOf(const SettingRow& row);

// A whole number from 0 to largest, decimal digits only.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t largest);

// text as the value of setting, into the request: the loop's figures into request.loop (made when
// the first of them comes, its mode set after), a flag set whatever its text. The list, the
// output, --help and --version, and what the loop chooser alone takes are read elsewhere.
std::optional<ValueProblem> readSetting(Setting setting, std::string_view text, Request& request);

} // namespace corvell::plan

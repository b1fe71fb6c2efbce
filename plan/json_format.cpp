#include "core/utf8_text.h"
#include "plan/formats.h"
#include "plan/row_fields.h"

#include <array>
#include <string_view>
#include <utility>

namespace corvell::plan {
namespace {

// A JSON string; the name's characters as the list gave them, each control character escaped
// (DEL and C1 too, which JSON would let through raw, as a reader may print them). The reader
// refuses a name that is no UTF-8; a byte that is none would still be written as U+FFFD, so that
// the line stays JSON.
void addJsonString(OutputBuffer& out, std::string_view text) {
    out.add('"');
    while (!text.empty()) {
        const Utf8Char c = firstUtf8Char(text);
        if (!c.valid) {
            out.add("\\ufffd");
        } else if (c.codePoint == '"' || c.codePoint == '\\') {
            out.add('\\');
            out.add(text.front());
        } else if (isControlCharacter(c.codePoint)) {
            out.add("\\u00");
            out.addHex(c.codePoint, 2);
        } else {
            out.add(text.substr(0, c.size));
        }
        text.remove_prefix(c.size);
    }
    out.add('"');
}

void addJsonRow(OutputBuffer& out, const Row& row, const JamSettings& settings,
                const CheckedPlan& plan) {
    out.add('{');
    if (row.tuned) {
        for (const FrequencyField& field : kFrequencyFields) {
            out.add('"');
            out.add(field.key);
            out.add("\":");
            out.add(field.value(row));
            out.add(',');
            if (plan.chart && field.key == kChannelKey) {
                out.add(R"("name":)");
                addJsonString(out, row.name);
                out.add(R"(,"direction":")");
                out.add(directionName(row));
                out.add(R"(",)");
            }
        }
    }
    const std::array<std::pair<std::string_view, int>, 7> numbers{{
        {"\"n\":", row.n},
        {",\"mode\":", plan.request.mode},
        {",\"ka\":", plan.request.k.ka},
        {",\"kb\":", plan.request.k.kb},
        {",\"kc\":", plan.request.k.kc},
        {",\"preset\":", settings.preset},
        {",\"remainder\":", settings.remainder},
    }};
    for (const auto& [key, value] : numbers) {
        out.add(key);
        out.addNumber(value);
    }
    out.add(",\"digits\":[");
    for (std::size_t s = 0; s < settings.digits.size(); ++s) {
        if (s > 0) {
            out.add(',');
        }
        out.addNumber(settings.digits[s]);
    }
    out.add("],\"jams\":[");
    addLevels(out, settings, ',');
    out.add("]}\n");
}

} // namespace

void writeJson(const CheckedPlan& plan, OutputBuffer& out) {
    writeLines(plan, out, addJsonRow);
}

} // namespace corvell::plan

#pragma once

#include <QString>
#include <string_view>

namespace corvell {

// A text of the rules or the layout (UTF-8) as Qt holds it.
inline QString fromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace corvell

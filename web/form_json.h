// The layout table's forms as the page's modules read them, in the window's logical pixels, which
// are the page's CSS pixels.
#pragma once

#include "rules/layout.h"
#include "rules/phone_layout.h"
#include "web/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvell::web {

// Colours as CSS writes them; null where the control keeps the window's own.
std::string colour(std::optional<std::uint32_t> rgb);

// A form's name, the context its texts are translated under, title, size, controls, the names a
// screen reader gives those whose caption does not say it, and the controls the Tab key visits in
// order; open for what a form adds.
Object form(const layout::Form& f);

// A form on a narrow screen: its size, the least size of its texts, each control's place by name,
// and the jam grid's cells by where a box stands in the window (in the window's pixels).
std::string phoneForm(const layout::PhoneForm& p);

} // namespace corvell::web

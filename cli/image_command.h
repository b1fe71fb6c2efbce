// --from-image: a rig's EPROM read back. The options that go with it, the image (or its two
// halves) read whole, every record that does not read and every cell that holds no setting of the
// mode named, and the channels it holds made the command's request.
#pragma once

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "plan/settings.h"

#include <optional>
#include <string_view>

namespace corvell::cli {

inline constexpr std::string_view kFromImage = plan::settingRow(plan::Setting::FromImage).option;

// The image's channels into command: as its list, and as the request's channels (with --ref)
// or N; what keeps it from being read, when something does. standardInput stands in for the
// image "-" names when given.
std::optional<Failure> readImageCommand(const Words& words, Command& command,
                                        std::optional<ListText> standardInput);

} // namespace corvell::cli

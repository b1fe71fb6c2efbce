// --from-image: a rig's EPROM read back. The options that go with it, the image (or its two
// halves) read whole, or the settings it reads under found, every record that does not read and
// every cell that holds no setting of the mode named, and the channels it holds made the command's
// request.
#pragma once

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "plan/plan.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace corvell::cli {

inline constexpr std::string_view kFromImage = plan::settingRow(plan::Setting::FromImage).option;

// Each file's whole content, under its path, or why one cannot be read; standardInput stands in
// for "-" when given.
std::optional<Failure> readImageFiles(std::span<const std::string_view> paths,
                                      std::optional<ListText> standardInput,
                                      std::vector<plan::ImageFile>& files);

// The image's channels into command: as its list, and as the request's channels (with --ref)
// or N; what keeps it from being read, when something does. standardInput stands in for the
// image "-" names when given.
std::optional<Failure> readImageCommand(const Words& words, Command& command,
                                        std::optional<ListText> standardInput);

// --find-settings: the settings found, a row each, the likeliest first, under a header line.
void writeFoundSettings(const std::vector<plan::FoundSettings>& found, plan::OutputBuffer& out);

} // namespace corvell::cli

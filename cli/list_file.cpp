#include "cli/list_file.h"

#include "cli/file_text.h"

#include <string>

namespace corvell::cli {

std::optional<Failure> readListFile(std::string_view path, Request& request,
                                    std::optional<ListText> standardInput) {
    const std::string name(path);
    std::string text;
    if (name == "-" && standardInput) {
        request.channels = readChannelList(standardInput->source, standardInput->text,
                                           {request.firstChannel, request.shift});
    } else if (std::optional<Failure> failure =
                   readFileText(name, plan::kLargestChannelList, plan::listTooLarge, text)) {
        return failure;
    } else {
        request.channels = readChannelList(name, text, {request.firstChannel, request.shift});
    }
    if (request.channels.problems.empty()) {
        return std::nullopt;
    }
    std::string report = problemReport(request.channels);
    report.pop_back(); // the line end the program adds to every message
    return Failure{kExitUsage, std::move(report), true};
}

} // namespace corvell::cli

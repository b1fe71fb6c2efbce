#include "cli/list_file.h"

#include "cli/file_text.h"

#include <string>

namespace corvell::cli {

std::optional<Failure> readListText(std::string_view source, std::string_view text,
                                    Request& request) {
    request.channels = readChannelList(source, text, {request.firstChannel, request.shift});
    // --skip-unfit leaves the lines that do not read out of the plan, which names them.
    if (request.channels.problems.empty() || plan::leavesOutUnreadLines(request)) {
        return std::nullopt;
    }
    std::string report = problemReport(request.channels);
    report.pop_back(); // the line end the program adds to every message
    return Failure{kExitUsage, std::move(report), true};
}

std::optional<Failure> readListFile(std::string_view path, Request& request,
                                    std::optional<ListText> standardInput) {
    if (path == "-" && standardInput) {
        return readListText(standardInput->source, standardInput->text, request);
    }
    std::string text;
    if (std::optional<Failure> failure = readFileText(std::string(path), plan::kLargestChannelList,
                                                      plan::listTooLarge, text)) {
        return failure;
    }
    return readListText(path, text, request);
}

} // namespace corvell::cli

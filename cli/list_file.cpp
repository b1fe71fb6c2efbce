#include "cli/list_file.h"

#include "cli/file_text.h"

#include <cstring>
#include <string>

namespace corvell::cli {

std::optional<Failure> readListFile(std::string_view path, Request& request,
                                    std::optional<ListText> standardInput) {
    const std::string name(path);
    std::string text;
    if (name == "-" && standardInput) {
        request.channels = readChannelList(standardInput->source, standardInput->text,
                                           {request.firstChannel, request.shift});
    } else if (const int error = readFileText(name, text); error != 0) {
        return Failure{
            kExitUsage,
            problemLine(name, {0, std::string("cannot be read: ") + std::strerror(error)}), true};
    } else {
        request.channels = readChannelList(name, text, {request.firstChannel, request.shift});
    }
    // --skip-unfit leaves the lines that do not read out of the plan, which names them.
    if (request.channels.problems.empty() || plan::leavesOutUnreadLines(request)) {
        return std::nullopt;
    }
    std::string report = problemReport(request.channels);
    report.pop_back(); // the line end the program adds to every message
    return Failure{kExitUsage, std::move(report), true};
}

} // namespace corvell::cli

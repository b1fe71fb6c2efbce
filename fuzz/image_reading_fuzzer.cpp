// Arbitrary bytes as a rig's EPROM image, read back with the options the first byte chooses (the
// mode, one image of words or two byte halves, BCD addressing, inversion, a transmit bank, the
// fill, the loop): the reader must always answer, a bad image must name lines that are the
// text's, and an image that reads must give channels in rising order whose every N the mode
// takes. Through the loop their list, written as corvell-jam writes it, must read back as a
// channel list without a bad line and with every channel. Read as a face reads a file, an empty
// one, and one repeated past the largest image file as an endless file is, are refused in a line.
#include "core/channel_list.h"
#include "core/jam_settings.h"
#include "plan/plan.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace corvell;

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

plan::Request requestOf(std::uint8_t choice, bool halves) {
    constexpr std::array<Mode, 4> kModes{2, 5, 8, 10};
    plan::Request request;
    request.mode = kModes[choice & 3U];
    request.k = kModeRows[static_cast<std::size_t>(indexOfMode(request.mode))].k;
    request.image.lane = halves ? plan::ByteLane::Low : plan::ByteLane::Word;
    request.image.addressing =
        (choice & 8U) != 0 ? plan::Addressing::Bcd : plan::Addressing::Binary;
    request.image.invert = (choice & 16U) != 0;
    request.image.fill = (choice & 32U) != 0 ? 0x00 : 0xff;
    if ((choice & 64U) != 0) {
        request.image.txLine = 9;
    }
    if ((choice & 128U) != 0) {
        request.loop = plan::LoopFigures{{12'500'000'000}, 1, {-10'700'000'000'000}};
    }
    return request;
}

// Every line a problem names is one of the text's.
void checkProblems(const plan::ImageBytes& image, std::string_view text) {
    const auto lines = static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n') + 1);
    for (const ListProblem& problem : image.problems) {
        check(problem.line >= 0 && problem.line <= lines && !problem.reason.empty());
    }
    if (!image.problems.empty()) {
        return;
    }
    for (std::size_t i = 1; i < image.blocks.size(); ++i) {
        check(image.blocks[i - 1].end() <= image.blocks[i].address);
    }
}

void checkCells(const plan::ImageCells& cells, const plan::Request& request) {
    check(cells.refused >= static_cast<std::int64_t>(cells.refusals.size()));
    for (std::size_t i = 0; i < cells.channels.size(); ++i) {
        const plan::ImageChannel& channel = cells.channels[i];
        check(i == 0 || cells.channels[i - 1].channel < channel.channel);
        check(checkN(channel.receiveN, request.mode) == CalcOutcome::Settings);
        check(!channel.transmitN ||
              checkN(*channel.transmitN, request.mode) == CalcOutcome::Settings);
    }
    if (!request.loop || cells.channels.empty()) {
        return;
    }
    std::string text;
    plan::OutputBuffer out(text);
    plan::writeImageList(cells, true, out);
    out.flush();
    const ChannelList list = readChannelList("fuzz", text, {});
    check(list.problems.empty());
    check(list.runs.size() == cells.channels.size());
}

// As the faces read a file: one that holds nothing, or more than any image file (as an endless one
// does by the time it is refused), is refused in one line whatever it holds.
void checkRefused(std::string text, const plan::Request& request) {
    std::vector<plan::ImageFile> files;
    files.push_back({"fuzz", std::move(text)});
    const plan::ReadBack read = plan::readBack(files, request);
    check(read.result == plan::ReadResult::BadRecords);
    check(std::count(read.report.begin(), read.report.end(), '\n') == 1);
}

// The text doubled until it passes the largest image file: as far as a fuzzer comes to an endless
// file.
std::string pastTheBound(std::string_view text) {
    std::string endless(text);
    while (endless.size() <= plan::kLargestImageFile) {
        endless += endless;
    }
    return endless;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // A text past the bound is megabytes to build and read: one input in sixteen is tried so, or
    // the reader's own paths would get a few hundred runs a fuzzing session.
    if (rest.empty()) {
        checkRefused(std::string(), requestOf(choice, false));
        return 0;
    }
    if (size % 16 == 0) {
        checkRefused(pastTheBound(rest), requestOf(choice, false));
    }
    const bool halves = (choice & 4U) != 0;
    // Two halves split where the second byte says.
    const std::size_t split = halves ? std::min<std::size_t>(data[1], rest.size()) : rest.size();
    std::vector<plan::ImageBytes> images;
    for (const std::string_view text : {rest.substr(0, split), rest.substr(split)}) {
        if (images.size() == (halves ? 2U : 1U)) {
            break;
        }
        images.push_back(plan::readImageBytes(text));
        checkProblems(images.back(), text);
        if (!images.back().problems.empty()) {
            return 0;
        }
    }
    const plan::Request request = requestOf(choice, halves);
    checkCells(plan::readImageCells(images, request), request);
    return 0;
}

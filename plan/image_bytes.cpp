#include "plan/image_bytes.h"

#include "core/utf8_text.h"
#include "core/wording.h"
#include "plan/image_placement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

namespace corvell::plan {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// A record's bytes from its hexadecimal digits, or why they are none. A record's length byte
// bounds it, so it is held in place: an image of a full memory has thousands of records.
struct RecordBytes {
    std::array<std::uint8_t, 512> held{};
    std::size_t size = 0;
    std::string problem;

    [[nodiscard]] std::span<const std::uint8_t> bytes() const {
        return std::span(held).first(size);
    }
};

void readRecordBytes(std::string_view digits, RecordBytes& record) {
    record.size = 0;
    record.problem.clear();
    if (digits.size() > 2 * record.held.size()) {
        record.problem = said(QT_TRANSLATE_NOOP("Wording", "longer than any record"));
        return;
    }
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits[i]);
        const int low = i + 1 < digits.size() ? hexDigit(digits[i + 1]) : 0;
        if (high < 0 || low < 0) {
            record.problem = said(QT_TRANSLATE_NOOP("Wording", "'%1' is no hexadecimal digit"),
                                  {digits.substr(high < 0 ? i : i + 1, 1)});
            return;
        }
        record.held[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    if (digits.size() % 2 != 0) {
        record.problem = said(QT_TRANSLATE_NOOP(
            "Wording", "an odd number of hexadecimal digits: a byte is cut short"));
        return;
    }
    record.size = digits.size() / 2;
}

unsigned sumOf(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes) {
        sum += byte;
    }
    return sum & 0xffU;
}

// The lines of a text image with their numbers from 1, a line end's CR left out, blank lines
// passed over.
template <class Visit> void forEachLine(std::string_view text, Visit visit) {
    std::int64_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            visit(number, line);
        }
    }
}

// Data records run on from where the last one ended, so a block grows while they do.
void addData(ImageBytes& image, std::uint64_t address, std::span<const std::uint8_t> data,
             std::int64_t line) {
    if (data.empty()) {
        return;
    }
    if (image.blocks.empty() || image.blocks.back().end() != address) {
        image.blocks.push_back({address, {}, line});
    }
    image.blocks.back().bytes.insert(image.blocks.back().bytes.end(), data.begin(), data.end());
}

// A record's length byte against the bytes the line holds: "says 16 data bytes, holds 12".
// sentence has the length said as %1 and the bytes held as %2.
std::optional<std::string> lengthProblem(std::size_t length, std::size_t held,
                                         const char* sentence) {
    if (length == held) {
        return std::nullopt;
    }
    return said(sentence, {std::to_string(length), std::to_string(held)});
}

// What a reader of either text format keeps from line to line: the image it reads into, each
// line's record in turn, and whether the end record has come.
struct RecordReader {
    ImageBytes& image;
    RecordBytes record;
    bool ended = false;

    explicit RecordReader(ImageBytes& into) : image(into) {}
};

struct IntelHexReader : RecordReader {
    std::uint64_t base = 0; // from the last extended address record

    using RecordReader::RecordReader;

    // The reason a line does not read, or empty.
    std::string read(std::int64_t number, std::string_view line) {
        if (ended) {
            return said(QT_TRANSLATE_NOOP("Wording", "a record after the end-of-file record"));
        }
        if (line.front() != ':') {
            return said(QT_TRANSLATE_NOOP("Wording", "an Intel HEX record starts with ':'"));
        }
        readRecordBytes(line.substr(1), record);
        if (!record.problem.empty()) {
            return std::move(record.problem);
        }
        const std::span<const std::uint8_t> bytes = record.bytes();
        if (bytes.size() < 5) {
            return said(QT_TRANSLATE_NOOP(
                "Wording",
                "too short for a record: length, address, type and checksum take 5 bytes"));
        }
        if (auto problem = lengthProblem(
                bytes[0], bytes.size() - 5,
                QT_TRANSLATE_NOOP("Wording", "the record says %1 data bytes, and holds %2"))) {
            return *problem;
        }
        if (const unsigned sum = sumOf(bytes); sum != 0) {
            return said(QT_TRANSLATE_NOOP("Wording", "checksum %1 does not match the record (its "
                                                     "bytes sum to %2, not 0x00)"),
                        {hexByte(bytes.back()), hexByte(sum)});
        }
        const auto offset = static_cast<std::uint64_t>(bytes[1] << 8U | bytes[2]);
        const std::span<const std::uint8_t> data = bytes.subspan(4, bytes[0]);
        switch (bytes[3]) {
        case 0x00:
            addData(image, base + offset, data, number);
            return {};
        case 0x01:
            ended = true;
            return {};
        case 0x02:
        case 0x04: {
            if (data.size() != 2) {
                return said(QT_TRANSLATE_NOOP(
                                "Wording", "an extended address record holds 2 data bytes, not %1"),
                            {std::to_string(data.size())});
            }
            const auto value = static_cast<std::uint64_t>(data[0] << 8U | data[1]);
            base = bytes[3] == 0x02 ? value << 4U : value << 16U;
            return {};
        }
        case 0x03:
        case 0x05:
            return {}; // where a processor would start: nothing of an EPROM's contents
        default:
            return said(QT_TRANSLATE_NOOP("Wording", "record type %1 is unknown"),
                        {hexByte(bytes[3])});
        }
    }
};

// How many address bytes each S-record type has; 0 for a type there is none of.
constexpr std::array<std::size_t, 10> kSrecordAddressBytes{2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

struct SrecordReader : RecordReader {
    std::uint64_t dataRecords = 0;
    std::uint64_t countSaid = 0; // from an S5 or S6 record, when there is one
    bool counted = false;

    using RecordReader::RecordReader;

    std::string read(std::int64_t number, std::string_view line) {
        if (ended) {
            return said(QT_TRANSLATE_NOOP("Wording", "a record after the end record"));
        }
        if (line.size() < 2 || line[0] != 'S' || line[1] < '0' || line[1] > '9' ||
            kSrecordAddressBytes[static_cast<std::size_t>(line[1] - '0')] == 0) {
            return said(QT_TRANSLATE_NOOP(
                "Wording", "an S-record starts with S0, S1, S2, S3, S5, S6, S7, S8 or S9"));
        }
        const auto type = static_cast<std::size_t>(line[1] - '0');
        readRecordBytes(line.substr(2), record);
        if (!record.problem.empty()) {
            return std::move(record.problem);
        }
        const std::span<const std::uint8_t> bytes = record.bytes();
        const std::size_t addressBytes = kSrecordAddressBytes[type];
        if (bytes.size() < addressBytes + 2) {
            return said(QT_TRANSLATE_NOOP("Wording", "too short for an S%1 record"),
                        {std::to_string(type)});
        }
        if (auto problem = lengthProblem(
                bytes[0], bytes.size() - 1,
                QT_TRANSLATE_NOOP("Wording",
                                  "the record says %1 bytes follow its count, and holds %2"))) {
            return *problem;
        }
        if (const unsigned sum = sumOf(bytes); sum != 0xffU) {
            return said(QT_TRANSLATE_NOOP("Wording", "checksum %1 does not match the record (its "
                                                     "bytes sum to %2, not 0xFF)"),
                        {hexByte(bytes.back()), hexByte(sum)});
        }
        std::uint64_t address = 0;
        for (std::size_t i = 1; i <= addressBytes; ++i) {
            address = address << 8U | bytes[i];
        }
        const std::span<const std::uint8_t> data =
            bytes.subspan(1 + addressBytes, bytes.size() - 2 - addressBytes);
        if (type >= 1 && type <= 3) {
            addData(image, address, data, number);
            ++dataRecords;
        } else if (type == 5 || type == 6) {
            countSaid = address;
            counted = true;
        } else if (type >= 7) {
            ended = true;
        }
        return {};
    }
};

bool isText(std::string_view content) {
    return std::all_of(content.begin(), content.end(),
                       [](char c) { return c == '\n' || c == '\r' || (c >= ' ' && c <= '~'); });
}

// The format whose record a line starts, if any.
std::optional<ImageKind> recordKind(std::string_view line) {
    if (line.starts_with(':')) {
        return ImageKind::IntelHex;
    }
    if (line.size() >= 2 && line[0] == 'S' && line[1] >= '0' && line[1] <= '9') {
        return ImageKind::Srecord;
    }
    return std::nullopt;
}

// What a text's first record tells: its format, and the lines before it.
struct FirstRecord {
    std::optional<ImageKind> kind; // none: no line starts a record
    std::int64_t line = 0;
};

FirstRecord firstRecord(std::string_view text) {
    FirstRecord first;
    forEachLine(text, [&](std::int64_t number, std::string_view line) {
        if (!first.kind) {
            first.kind = recordKind(line);
            first.line = number;
        }
    });
    return first;
}
template <class Reader> void readRecords(std::string_view content, Reader& reader) {
    forEachLine(content, [&](std::int64_t number, std::string_view line) {
        if (number <= reader.image.skipped) {
            return;
        }
        if (std::string problem = reader.read(number, line); !problem.empty()) {
            reader.image.problems.push_back({number, std::move(problem)});
        }
    });
}

// Records may come in any order; an address given twice is refused, as one of the two bytes
// would be lost.
void sortBlocks(ImageBytes& image) {
    std::stable_sort(
        image.blocks.begin(), image.blocks.end(),
        [](const ImageBlock& a, const ImageBlock& b) { return a.address < b.address; });
    for (std::size_t i = 1; i < image.blocks.size(); ++i) {
        const ImageBlock& before = image.blocks[i - 1];
        const ImageBlock& block = image.blocks[i];
        if (block.address < before.end()) {
            image.problems.push_back(
                {std::max(block.line, before.line),
                 said(QT_TRANSLATE_NOOP("Wording", "address %1 is given again (first on line %2)"),
                      {hexAddress(block.address),
                       std::to_string(std::min(block.line, before.line))})});
        }
    }
    std::stable_sort(image.problems.begin(), image.problems.end(),
                     [](const ListProblem& a, const ListProblem& b) { return a.line < b.line; });
}

} // namespace

std::string hexByte(unsigned value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return std::string("0x") + kDigits[(value >> 4U) & 0xfU] + kDigits[value & 0xfU];
}

std::optional<std::uint8_t> byteAt(const ImageBytes& image, std::uint64_t address) {
    const auto after = std::upper_bound(
        image.blocks.begin(), image.blocks.end(), address,
        [](std::uint64_t a, const ImageBlock& block) { return a < block.address; });
    if (after == image.blocks.begin()) {
        return std::nullopt;
    }
    const ImageBlock& block = *(after - 1);
    return address < block.end() ? std::optional(block.bytes[address - block.address])
                                 : std::nullopt;
}

bool holdsChannelList(std::string_view content) {
    if (content.empty() || (isText(content) && firstRecord(content).kind)) {
        return false;
    }
    // A list's text breaks lines and may hold tabs; a jam word's bytes are any of the others.
    for (std::string_view rest = content; !rest.empty();) {
        const Utf8Char c = firstUtf8Char(rest);
        if (!c.valid || (isControlCharacter(c.codePoint) && c.codePoint != U'\n' &&
                         c.codePoint != U'\r' && c.codePoint != U'\t')) {
            return false;
        }
        rest.remove_prefix(c.size);
    }
    // The bytes of a few jam words are often printable too, but seldom hold a line end: a single
    // line is a list only when it reads as one.
    return content.find('\n') != std::string_view::npos ||
           readChannelList({}, content, {}).problems.empty();
}

ImageBytes readImageBytes(std::string_view content) {
    ImageBytes image;
    if (!content.empty() && isText(content)) {
        const FirstRecord first = firstRecord(content);
        if (first.kind) {
            image.kind = *first.kind;
            image.skipped = first.line - 1;
        } else if (content.find('\n') != std::string_view::npos) {
            // Raw bytes of jam words are not lines of printable text: such a file is no image.
            image.problems.push_back(
                {0, said(QT_TRANSLATE_NOOP("Wording",
                                           "text in which no line starts an Intel HEX or S-record "
                                           "record: neither an image of records nor of raw "
                                           "bytes"))});
            return image;
        }
    }
    switch (image.kind) {
    case ImageKind::Binary:
        addData(image, 0,
                std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()),
                0);
        return image;
    case ImageKind::IntelHex: {
        IntelHexReader reader(image);
        readRecords(content, reader);
        if (!reader.ended) {
            image.problems.push_back(
                {0, said(QT_TRANSLATE_NOOP(
                        "Wording",
                        "no end-of-file record (:00000001FF): the image may be cut short"))});
        }
        break;
    }
    case ImageKind::Srecord: {
        SrecordReader reader(image);
        readRecords(content, reader);
        if (!reader.ended) {
            image.problems.push_back(
                {0, said(QT_TRANSLATE_NOOP(
                        "Wording", "no end record (S7, S8 or S9): the image may be cut short"))});
        } else if (reader.counted && reader.countSaid != reader.dataRecords) {
            image.problems.push_back(
                {0, said(QT_TRANSLATE_NOOP(
                             "Wording",
                             "the count record says %1 data records, and the image holds %2"),
                         {std::to_string(reader.countSaid), std::to_string(reader.dataRecords)})});
        }
        break;
    }
    }
    sortBlocks(image);
    return image;
}

} // namespace corvell::plan

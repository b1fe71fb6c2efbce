/*
 * Draws, as SVG, how each jam and mode input of the counter is to be tied, high or low, for the N
 * of a plan. writeSvg makes a single drawn chip of a plan with one row and nothing refused, and a
 * paged chart of any other. Both take their levels from settingsOf and write into the OutputBuffer
 * in document order, so elements opened by one helper are closed later by its caller. On the sheet
 * each block returns its lower edge and the next is placed from it; the chart works out its
 * positions beforehand, since the page count goes into the root element.
 */
#include "core/counter_modes.h"
#include "core/utf8_text.h"
#include "core/wiring_text.h"
#include "plan/formats.h"
#include "plan/row_fields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvell::plan {
namespace {

// Everything is placed in tenths of a millimetre, whole numbers throughout. A page is the width of
// A4 and the height of Letter, so that it prints whole on either without scaling.
constexpr int kPageWidth = 2100;
// Also the step from one page to the next, as the pages are stacked in one drawing.
constexpr int kPageHeight = 2790;
constexpr int kMargin = 100;
constexpr int kLineHeight = 60;
constexpr int kTextSize = 32;
constexpr int kSmallSize = 24;
constexpr int kLevelSize = 44;

// Each style text begins with a space, so that styles can be joined to each other and set after a
// tag's attributes without a separator.
constexpr std::string_view kBold = R"( font-weight="bold")";
constexpr std::string_view kAtEnd = R"( text-anchor="end")";
constexpr std::string_view kCentred = R"( text-anchor="middle")";
constexpr std::string_view kThin = R"( stroke="black" stroke-width="4")";
constexpr std::string_view kThick = R"( stroke="black" stroke-width="10")";
// A wire to the low level is dashed as well as labelled, so that a copy of a copy still tells it
// from a wire to the high level at a glance.
constexpr std::string_view kLowWire =
    R"( stroke="black" stroke-width="6" stroke-dasharray="30 14")";
constexpr std::string_view kHighWire = R"( stroke="black" stroke-width="6")";

constexpr std::string_view kSheetFor = "Wiring sheet: five-section divide-by-N counter";
constexpr std::string_view kChartFor = "Wiring chart: five-section divide-by-N counter";
constexpr std::string_view kPolarity = "H: tied to the high level.  L: tied to the low level.  "
                                       "Tick each box once that input is wired.";
constexpr std::string_view kHighRail = "HIGH";
constexpr std::string_view kLowRail = "LOW";

// A position, or in addRect's second argument a width and height held as x and y.
struct Point {
    int x = 0;
    int y = 0;
};

// The five characters XML gives a meaning, as entities; the rest as they are.
std::string_view entityOf(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    // An empty result tells addEscaped to write the character itself.
    default:
        return {};
    }
}

void addEscaped(OutputBuffer& out, std::string_view text) {
    // Going byte by byte is sound for UTF-8: the five escaped characters are ASCII, and the bytes
    // of a longer character are all 0x80 or above, so none is mistaken for one of them.
    for (const char c : text) {
        if (const std::string_view entity = entityOf(c); !entity.empty()) {
            out.add(entity);
        } else {
            out.add(c);
        }
    }
}

void addAttribute(OutputBuffer& out, std::string_view name, std::int64_t value) {
    out.add(' ');
    out.add(name);
    out.add("=\"");
    out.addNumber(value);
    out.add('"');
}

// A text as <text>, so that it can be selected and read out; style holds its other attributes,
// each with the space before it.
void addText(OutputBuffer& out, Point at, std::string_view text, std::string_view style = {}) {
    out.add("<text");
    addAttribute(out, "x", at.x);
    addAttribute(out, "y", at.y);
    // The style goes out unescaped and must already be valid attribute text. Only the content
    // below is escaped, so names and other typed texts belong there.
    out.add(style);
    out.add('>');
    addEscaped(out, text);
    out.add("</text>\n");
}

// An element without content: its whole-number attributes, then the others in style.
void addShape(OutputBuffer& out, std::string_view tag,
              std::initializer_list<std::pair<std::string_view, int>> attributes,
              std::string_view style) {
    out.add('<');
    out.add(tag);
    for (const auto& [name, value] : attributes) {
        addAttribute(out, name, value);
    }
    out.add(style);
    out.add("/>\n");
}

void addLine(OutputBuffer& out, Point from, Point to, std::string_view style) {
    addShape(out, "line", {{"x1", from.x}, {"y1", from.y}, {"x2", to.x}, {"y2", to.y}}, style);
}

void addRect(OutputBuffer& out, Point corner, Point size, std::string_view style) {
    addShape(out, "rect", {{"x", corner.x}, {"y", corner.y}, {"width", size.x}, {"height", size.y}},
             style);
}

std::string sizeStyle(int size) {
    return R"( font-size=")" + std::to_string(size) + '"';
}

std::string classStyle(std::string_view classes) {
    return R"( class=")" + std::string(classes) + '"';
}

// The texts of a name or a list's file: as a person is shown them, cut to what the space holds.
std::string shownCut(std::string_view text, std::size_t characters) {
    // The cut is made on the shown form, so the count is of the characters that will be printed.
    std::string shown = shownText(text);
    std::size_t count = 0;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        // In UTF-8 the second and later bytes of a character have the form 10xxxxxx, which the
        // mask turns into 0x80. Any other byte starts a character.
        const bool starts = (static_cast<unsigned char>(shown[at]) & 0xc0U) != 0x80U;
        // The cut falls just before the first character too many, so no character is split. With
        // characters = 2, "abc" reaches a count of 3 at its third byte and becomes "ab…"; "ab"
        // stays whole. The mark comes on top of the count.
        if (starts && ++count > characters) {
            return shown.substr(0, at) + "…";
        }
    }
    return shown;
}

// Any level other than zero counts as high, here and in levelClass.
std::string_view levelWord(int level) {
    return level != 0 ? "H" : "L";
}

std::string_view levelClass(int level) {
    return level != 0 ? "high" : "low";
}

std::string kLevelsText(KLevels k) {
    return "Ka " + std::string(levelWord(k.ka)) + ", Kb " + std::string(levelWord(k.kb)) + ", Kc " +
           std::string(levelWord(k.kc));
}

std::string modeText(const Request& request) {
    return "mode " + std::to_string(request.mode) + " (1st section), " + kLevelsText(request.k);
}

// A line of the title block: its text on the left, and another on the right.
struct TitleLine {
    std::string left;
    // When empty, nothing is drawn on the right; bold applies to both sides.
    std::string right;
    bool bold = false;
};

// The title block that heads every page; its lower edge.
int addTitleBlock(OutputBuffer& out, const std::vector<TitleLine>& lines) {
    // Four lines take 4 * 60 + 30 = 270. writeChartPages repeats this sum to place its rows before
    // any title is drawn, so the two must change together.
    const int height = kLineHeight * static_cast<int>(lines.size()) + kLineHeight / 2;
    addRect(out, {kMargin, kMargin}, {kPageWidth - 2 * kMargin, height},
            std::string(R"( fill="none")") + std::string(kThin));
    int y = kMargin;
    for (const TitleLine& line : lines) {
        // y is moved before the text is drawn because SVG places a text by its baseline: the first
        // line stands at 100 + 60 = 160.
        y += kLineHeight;
        const std::string style = line.bold ? sizeStyle(40) + std::string(kBold) : "";
        addText(out, {kMargin + 30, y}, line.left, style);
        if (!line.right.empty()) {
            addText(out, {kPageWidth - kMargin - 30, y}, line.right, style + std::string(kAtEnd));
        }
    }
    return kMargin + height;
}

// Without a date the text is empty, and addTitleBlock then leaves the right side of that line
// blank.
std::string madeOn(const Request& request) {
    return request.origin.date.empty() ? std::string() : "Made " + request.origin.date;
}

// Opens a page's group, which the caller closes. Inside it coordinates start again at the page's
// own top left corner.
void addPageStart(OutputBuffer& out, int page) {
    out.add(R"(<g id="page-)");
    out.addNumber(page);
    out.add(R"(" transform="translate(0 )");
    // Pages count from 1, so page 1 is not moved and page 2 moves down by 2790. The product is
    // made in 64 bits.
    out.addNumber(static_cast<std::int64_t>(page - 1) * kPageHeight);
    out.add(")\">\n");
    // Drawn first, as SVG paints later elements over earlier ones.
    addRect(out, {0, 0}, {kPageWidth, kPageHeight}, R"( fill="white")");
}

// Leaves the svg element open for the caller to close after the last page. The number of pages has
// to be known here, as it sets the height.
void addDocumentStart(OutputBuffer& out, int pages, std::string_view title,
                      std::string_view description) {
    out.add(R"(<?xml version="1.0" encoding="UTF-8"?>)"
            "\n"
            R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="210mm" height=")");
    // The height is in millimetres and the viewBox below in tenths: one page is 279 mm against
    // 2790 units. The width is written out as 210mm and 2100, so a change of kPageWidth has to be
    // made in those texts too.
    out.addNumber(static_cast<std::int64_t>(pages) * kPageHeight / 10);
    out.add(R"(mm" viewBox="0 0 2100 )");
    out.addNumber(static_cast<std::int64_t>(pages) * kPageHeight);
    // The two names must match the ids of the title and desc elements written below.
    out.add(R"(" role="img" aria-labelledby="sheet-title sheet-desc")"
            R"( font-family="DejaVu Sans, Liberation Sans, Arial, Helvetica, sans-serif")");
    // The size for texts that bring none of their own, since SVG text inherits it from the root.
    addAttribute(out, "font-size", kTextSize);
    out.add(">\n<title id=\"sheet-title\">");
    addEscaped(out, title);
    out.add("</title>\n<desc id=\"sheet-desc\">");
    addEscaped(out, description);
    out.add("</desc>\n");
}

// --- One N: the chip drawn, every input tied to its rail ---

constexpr int kChipLeft = 700;
// With kChipLeft this centres the chip on the page: (700 + 1400) / 2 = 1050, half of 2100.
constexpr int kChipRight = 1400;
constexpr int kPinPitch = 130;
// Puts the rails at 700 - 350 = 350 and 1400 + 350 = 1750, which leaves room for the rail's name
// and the tick box inside the margins.
constexpr int kWireLength = 350;
constexpr int kTickSize = 50;

// An input's wire from the chip's edge to its rail, with its level beside the wire, the rail's
// name at its end and the tick box beyond it; side is -1 to the left of the chip, 1 to its right.
void addSideInput(OutputBuffer& out, Point pin, int side, int level) {
    // Multiplying by side mirrors the drawing, so one set of distances serves both sides of the
    // chip.
    const Point rail{pin.x + side * kWireLength, pin.y};
    addLine(out, pin, rail, level != 0 ? kHighWire : kLowWire);
    addText(out, {pin.x + side * kWireLength / 2, pin.y - 14}, levelWord(level),
            sizeStyle(kLevelSize) + std::string(kBold) + std::string(kCentred));
    addLine(out, {rail.x, rail.y - 30}, {rail.x, rail.y + 30}, kThick);
    // On the left the name is anchored at its end, so that on both sides it runs away from the
    // rail and not across it.
    addText(out, {rail.x + side * 20, rail.y + 11}, level != 0 ? kHighRail : kLowRail,
            std::string(kBold) + std::string(side < 0 ? kAtEnd : std::string_view()));
    // Tick boxes stand in one column per side, measured from the page's margin: at 120 on the
    // left, and at 2100 - 100 - 20 - 50 = 1930 on the right.
    const int tickX = side < 0 ? kMargin + 20 : kPageWidth - kMargin - 20 - kTickSize;
    addRect(out, {tickX, rail.y - kTickSize / 2}, {kTickSize, kTickSize},
            std::string(R"( fill="none")") + std::string(kThin));
}

// Opens the group of one input, with its name as the id and its level as the class; the caller
// closes it. Ids must be unique in a document, so an input gets its group once.
void addInputStart(OutputBuffer& out, std::string_view id, int level) {
    out.add(R"(<g id=")");
    out.add(id);
    out.add(R"(" class=")");
    out.add(levelClass(level));
    out.add("\">\n");
}

// The jam inputs at their pins, as they face each other on the package: the half with the lowest
// pin numbers down the left side, the rest up the right; the chip's box between them. Its lower
// edge.
int addJamInputs(OutputBuffer& out, const JamSettings& settings, Mode mode, int top) {
    std::array<int, kJamInputs> byPin{};
    for (std::size_t j = 0; j < byPin.size(); ++j) {
        // Holds jam numbers, which count from 1, while the tables they look up count from 0; hence
        // the - 1 at each use below.
        byPin[j] = static_cast<int>(j) + 1;
    }
    std::sort(byPin.begin(), byPin.end(), [](int a, int b) {
        return kJamPins[static_cast<std::size_t>(a - 1)] <
               kJamPins[static_cast<std::size_t>(b - 1)];
    });
    constexpr int kPerSide = kJamInputs / 2;
    // The first pin lies 100 below the top, which puts the last one 110 above this edge. That gap
    // holds the names of the mode inputs, drawn just inside the edge.
    const int bottom = top + kPerSide * kPinPitch + 80;
    addRect(out, {kChipLeft, top}, {kChipRight - kChipLeft, bottom - top},
            std::string(R"( fill="none")") + std::string(kThick));
    addText(out, {(kChipLeft + kChipRight) / 2, top + 50}, "divide-by-N counter",
            sizeStyle(kSmallSize) + std::string(kCentred));
    for (std::size_t i = 0; i < byPin.size(); ++i) {
        const int j = byPin[i];
        const bool left = i < kPerSide;
        // The left side runs down and the right side up: the first input of the upper half gets
        // the bottom row, kPerSide - 1, and the last gets row 0, opposite the lowest pin.
        const int row = left ? static_cast<int>(i) : kJamInputs - 1 - static_cast<int>(i);
        const int side = left ? -1 : 1;
        const Point pin{left ? kChipLeft : kChipRight, top + 100 + row * kPinPitch};
        const JamInputText text = jamInputText(mode, j);
        // Levels are stored by jam number, not by pin order, so j is the index and not i.
        const int level = settings.jams[static_cast<std::size_t>(j - 1)];
        addInputStart(out, text.input, level);
        addSideInput(out, pin, side, level);
        // Anchors for texts inside and outside the chip's edge. Each makes its text grow away from
        // the edge, whichever side the pin is on.
        const std::string_view inward = left ? std::string_view() : kAtEnd;
        const std::string_view outward = left ? kAtEnd : std::string_view();
        addText(out, {pin.x + side * 20, pin.y - 14}, "pin " + text.pin,
                sizeStyle(kSmallSize) + std::string(outward));
        addText(out, {pin.x - side * 20, pin.y + 11}, text.input,
                std::string(kBold) + std::string(inward));
        addText(out, {pin.x - side * 110, pin.y + 9},
                std::string(text.section) + " bit " + text.bit,
                sizeStyle(kSmallSize) + std::string(inward));
        out.add("</g>\n");
    }
    return bottom;
}

// The mode inputs along the chip's lower edge, each wired down to its rail; the lower edge of
// their tick boxes.
int addModeInputs(OutputBuffer& out, KLevels k, int chipBottom) {
    const std::array<std::pair<std::string_view, int>, 3> inputs{
        {{"Ka", k.ka}, {"Kb", k.kb}, {"Kc", k.kc}}};
    constexpr int kDrop = 280;
    // Three inputs 200 apart, centred under the chip: 850, 1050 and 1250.
    int x = (kChipLeft + kChipRight) / 2 - 200;
    for (const auto& [name, level] : inputs) {
        addInputStart(out, name, level);
        addText(out, {x, chipBottom - 20}, name, std::string(kBold) + std::string(kCentred));
        addLine(out, {x, chipBottom}, {x, chipBottom + kDrop}, level != 0 ? kHighWire : kLowWire);
        addText(out, {x + 20, chipBottom + kDrop / 2 + 15}, levelWord(level),
                sizeStyle(kLevelSize) + std::string(kBold));
        addLine(out, {x - 40, chipBottom + kDrop}, {x + 40, chipBottom + kDrop}, kThick);
        addText(out, {x, chipBottom + kDrop + 45}, level != 0 ? kHighRail : kLowRail,
                std::string(kBold) + std::string(kCentred));
        addRect(out, {x - kTickSize / 2, chipBottom + kDrop + 70}, {kTickSize, kTickSize},
                std::string(R"( fill="none")") + std::string(kThin));
        out.add("</g>\n");
        x += 200;
    }
    // The same sum that places the tick boxes, plus their size: 400 below the chip's edge.
    return chipBottom + kDrop + 70 + kTickSize;
}

// Each section's digit and the inputs that carry it, bit 0 first, so that the levels can be
// checked by hand against the digit in binary.
void addSectionTable(OutputBuffer& out, const JamSettings& settings, Mode mode, int top) {
    // Columns start at 560, 840, 1120, 1400 and 1680 for five sections, so the last ends at 1960,
    // within the right margin.
    constexpr int kFirstColumn = 560;
    constexpr int kColumn = 280;
    addText(out, {kMargin + 30, top}, "Section", std::string(kBold));
    addText(out, {kMargin + 30, top + kLineHeight}, "Digit", std::string(kBold));
    addText(out, {kMargin + 30, top + 2 * kLineHeight}, "Inputs, bit 0 first", std::string(kBold));
    for (int s = 1; s <= static_cast<int>(settings.digits.size()); ++s) {
        const int x = kFirstColumn + (s - 1) * kColumn;
        std::string inputs;
        // Inputs are gathered in rising jam number. The heading's "bit 0 first" therefore rests on
        // jamPlace giving a section's lower bits to its lower numbers.
        for (int j = 1; j <= kJamInputs; ++j) {
            const std::optional<JamPlace> place = jamPlace(mode, j);
            // An input without a place in this mode is listed under no section.
            if (place && place->section == s) {
                inputs += (inputs.empty() ? "J" : " J") + std::to_string(j);
            }
        }
        addText(out, {x, top}, sectionName(s), std::string(kBold));
        addText(out, {x, top + kLineHeight},
                std::to_string(settings.digits[static_cast<std::size_t>(s - 1)]));
        // In some modes a section may be left without inputs; the word shows that the cell is not
        // an omission.
        addText(out, {x, top + 2 * kLineHeight}, inputs.empty() ? "none" : inputs);
    }
    addText(out, {kMargin + 30, top + 3 * kLineHeight},
            "An input is H where its bit of its section's digit is 1.");
}

// Needs request.loop to be there. chartTitle tests for it first, and sheetTitle comes here only
// for a tuned row.
std::string loopText(const Request& request, Frequency offset) {
    return "Loop: reference " + formatWithUnit(request.loop->reference) + ", prescaler " +
           std::to_string(request.loop->prescaler) + ", offset " + formatWithUnit(offset);
}

std::vector<TitleLine> sheetTitle(const Row& row, const JamSettings& settings,
                                  const Request& request) {
    std::vector<TitleLine> lines{
        {std::string(kSheetFor), request.origin.program, true},
        {"N " + std::to_string(row.n) + " in " + modeText(request), madeOn(request), true},
    };
    // A row that is not tuned has no channel or frequency to show, so its title goes from N
    // straight to the preset.
    if (row.tuned) {
        std::string channel = "Channel " + std::to_string(row.channel);
        if (!row.name.empty()) {
            channel += " \"" + shownCut(row.name, 40) + '"';
        }
        lines.push_back(
            {channel + (row.direction == Direction::Transmit ? " transmits " : " receives ") +
                 formatWithUnit(row.wanted) + "; N's error " + formatWithUnit(row.tuning.error) +
                 " (" + formatPpm(row.tuning.errorPpm) + " ppm)",
             {}});
        // The offset shown is the one for the row's own direction.
        lines.push_back(
            {loopText(request, row.direction == Direction::Transmit ? request.transmitOffset
                                                                    : request.loop->offset),
             {}});
    }
    lines.push_back({"Preset " + std::to_string(settings.preset) + " (N / " +
                         std::to_string(request.mode) + "), remainder " +
                         std::to_string(settings.remainder) + " (the 1st section's count)",
                     {}});
    lines.push_back({std::string(kPolarity), {}});
    return lines;
}

// The levels in words for the drawing's description, by jam number where the drawing goes by pin.
// Each jam ends in a comma, so that the mode levels follow on: "J1 H, J2 L, ..., Ka H, Kb H, Kc
// L".
std::string levelsDescribed(const JamSettings& settings, KLevels k) {
    std::string text;
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        text += "J" + std::to_string(j + 1) + ' ' + std::string(levelWord(settings.jams[j])) + ", ";
    }
    return text + kLevelsText(k);
}

// Writes a whole document, from the XML declaration to the closing svg tag, so it may run only
// once per output.
void writeSheet(const Row& row, const CheckedPlan& plan, OutputBuffer& out) {
    const Request& request = plan.request;
    const JamSettings settings = settingsOf(row.n, request);
    const std::string title = "Wiring of N " + std::to_string(row.n) + " in " + modeText(request);
    addDocumentStart(out, 1, title,
                     title + ". Each input tied to the high (H) or the low (L) level: " +
                         levelsDescribed(settings, request.k) + '.');
    addPageStart(out, 1);
    // Each block hands its lower edge to the next, so a longer title, as a tuned row has, pushes
    // the rest down.
    const int titleBottom = addTitleBlock(out, sheetTitle(row, settings, request));
    const int chipBottom = addJamInputs(out, settings, request.mode, titleBottom + 120);
    const int modeBottom = addModeInputs(out, request.k, chipBottom);
    addSectionTable(out, settings, request.mode, modeBottom + 90);
    // Closes the page's group and the svg element that the two start helpers left open.
    out.add("</g>\n</svg>\n");
}

// --- Several N or a list: a chart, one row per channel and direction ---

// One row of the chart: a way of a channel the plan writes, or a channel it refuses and why.
struct ChartEntry {
    Row row;
    // When set, the reason stands in place of the levels, and the row's N is not shown.
    std::optional<std::string> refused;
};

std::vector<ChartEntry> chartEntries(const CheckedPlan& plan) {
    std::vector<ChartEntry> entries;
    // The rows that come from the N asked for directly, less those left out. Channels are not
    // counted here, as they are added from plan.channels below together with their refusals.
    auto spanRows = plan.nRows - static_cast<std::int64_t>(plan.nLeftOut.size());
    // Needed because the callback adds a row before it counts: with nothing to show, one row would
    // still get in.
    if (spanRows > 0) {
        forEachRow(plan, [&](const Row& row) {
            entries.push_back({row, std::nullopt});
            // Ends the walk once the last of these rows is in: with three rows the count goes 2,
            // 1, 0 and the third call returns false. This counts on forEachRow giving them ahead
            // of the channels' rows.
            return --spanRows > 0;
        });
    }
    const SettingNamer noAdvice = [](Setting, std::string_view) {
        return std::optional<std::string>();
    };
    for (const CheckedChannel& channel : plan.channels) {
        // A refused channel gets a single entry for both its ways, with the reason and direction
        // of its first refusal.
        if (channel.refused()) {
            const Refusal& refusal = plan.reason(channel.firstRefusal());
            Row row = channel.receive;
            row.direction = refusal.direction;
            entries.push_back({row, refusalReason(refusal, plan.request, noAdvice, false)});
            continue;
        }
        entries.push_back({channel.receive, std::nullopt});
        // The transmit row comes right after its receive row, so that a channel's two rows stand
        // together.
        if (channel.transmit) {
            entries.push_back({*channel.transmit, std::nullopt});
        }
    }
    return entries;
}

struct ChartColumn {
    std::string_view title;
    int left;
    int width;
    bool atEnd; // right-aligned
};
constexpr std::array<ChartColumn, 5> kChartColumns{{
    {"Channel", kMargin, 160, true},
    {"Name", kMargin + 170, 350, false},
    {"Frequency", kMargin + 530, 310, true},
    {"Dir", kMargin + 850, 70, false},
    {"N", kMargin + 910, 110, true},
}};
// Starts 20 to the right of the N column's end: 1140 against 1120.
constexpr int kInputsLeft = kMargin + 1040;
// Whole-number division, so the columns may end a few units short of the right margin but do not
// pass it. The three added columns are the mode inputs.
constexpr int kInputWidth = (kPageWidth - kMargin - kInputsLeft) / (kJamInputs + 3);
constexpr int kRowHeight = 50;
// A bound by count and not by measured width: the name column is 350 units wide, and the text is
// not clipped to it.
constexpr int kNameCharacters = 20;
constexpr int kReasonCharacters = 90;

// The order, jam inputs and then Ka, Kb and Kc, must be the order in which addChartRow fills its
// levels, as the two are read with one index. The names also serve as class names there.
std::array<std::string, kJamInputs + 3> inputNames() {
    std::array<std::string, kJamInputs + 3> names;
    for (int j = 1; j <= kJamInputs; ++j) {
        names[static_cast<std::size_t>(j - 1)] = "J" + std::to_string(j);
    }
    names[kJamInputs] = "Ka";
    names[kJamInputs + 1] = "Kb";
    names[kJamInputs + 2] = "Kc";
    return names;
}

Point cellText(const ChartColumn& column, int baseline) {
    // A right-aligned text is placed by its right edge, so N stands at 1010 + 110 = 1120; a
    // left-aligned one starts 10 inside its column, the name at 280.
    return {column.atEnd ? column.left + column.width : column.left + 10, baseline};
}

// The lines between the groups of four jam inputs and before the mode inputs, down a row of
// levels; a refused row's reason runs across them.
void addGroupLines(OutputBuffer& out, int top) {
    // The bound is included because the line at kJamInputs itself is the one before the mode
    // inputs.
    for (int i = 0; i <= kJamInputs; i += 4) {
        const int x = kInputsLeft + i * kInputWidth;
        addLine(out, {x, top}, {x, top + kRowHeight}, R"( stroke="black" stroke-width="3")");
    }
}

void addChartHeader(OutputBuffer& out, const std::array<std::string, kJamInputs + 3>& inputs,
                    int top) {
    out.add(R"(<g class="header">)"
            "\n");
    const int baseline = top + kRowHeight - 14;
    for (const ChartColumn& column : kChartColumns) {
        addText(out, cellText(column, baseline), column.title,
                std::string(kBold) + std::string(column.atEnd ? kAtEnd : std::string_view()));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Half a column is added so that the centred name stands over the levels, which
        // addChartRow places with the same sum.
        addText(out, {kInputsLeft + static_cast<int>(i) * kInputWidth + kInputWidth / 2, baseline},
                inputs[i], sizeStyle(kSmallSize - 2) + std::string(kBold) + std::string(kCentred));
    }
    addLine(out, {kMargin, top + kRowHeight}, {kPageWidth - kMargin, top + kRowHeight}, kThin);
    addGroupLines(out, top);
    out.add("</g>\n");
}

void addChartRow(OutputBuffer& out, const ChartEntry& entry, const Request& request,
                 const std::array<std::string, kJamInputs + 3>& inputs, int top, bool shaded) {
    const Row& row = entry.row;
    out.add(R"(<g id="row-)");
    out.addNumber(row.channel);
    // Keeps the ids of a channel's two rows apart: row-5 for receive and row-5-tx for transmit.
    out.add(row.direction == Direction::Transmit && row.tuned ? "-tx" : "");
    out.add(R"(" class=")");
    out.add(entry.refused ? "refused" : "channel");
    out.add("\">\n");
    // The shading goes first, so that the texts and lines are painted over it.
    if (shaded) {
        addRect(out, {kMargin, top}, {kPageWidth - 2 * kMargin, kRowHeight}, R"( fill="#e8e8e8")");
    }
    const int baseline = top + kRowHeight - 15;
    // In the order of kChartColumns, whose length fixes the number of cells. A refused row shows
    // its frequency and direction even when it is not tuned, but a dash for N.
    const std::array<std::string, kChartColumns.size()> cells{
        std::to_string(row.channel),
        shownCut(row.name, kNameCharacters),
        row.tuned || entry.refused ? formatWithUnit(row.wanted) : "-",
        row.tuned || entry.refused ? std::string(directionName(row)) : "",
        entry.refused ? "-" : std::to_string(row.n),
    };
    for (std::size_t c = 0; c < cells.size(); ++c) {
        addText(out, cellText(kChartColumns[c], baseline), cells[c],
                kChartColumns[c].atEnd ? kAtEnd : std::string_view());
    }
    // The reason runs across the level columns, so the row ends before the group lines and before
    // settingsOf. This way closes the row's group itself.
    if (entry.refused) {
        addText(out, {kInputsLeft + 10, baseline},
                "refused: " + shownCut(*entry.refused, kReasonCharacters),
                sizeStyle(kSmallSize) + R"( font-style="italic")");
        out.add("</g>\n");
        return;
    }
    addGroupLines(out, top);
    const JamSettings settings = settingsOf(row.n, request);
    std::array<int, kJamInputs + 3> levels{};
    // The jam levels fill the places from 0 and the mode levels follow at kJamInputs, to match
    // inputNames.
    std::copy(settings.jams.begin(), settings.jams.end(), levels.begin());
    levels[kJamInputs] = request.k.ka;
    levels[kJamInputs + 1] = request.k.kb;
    levels[kJamInputs + 2] = request.k.kc;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The class names both the input and its level, such as "J1 high", so a style or a script
        // can pick out either.
        addText(out, {kInputsLeft + static_cast<int>(i) * kInputWidth + kInputWidth / 2, baseline},
                levelWord(levels[i]),
                classStyle(inputs[i] + ' ' + std::string(levelClass(levels[i]))) +
                    std::string(kCentred) + (levels[i] != 0 ? std::string(kBold) : ""));
    }
    out.add("</g>\n");
}

std::vector<TitleLine> chartTitle(const Request& request, std::size_t rows, int page, int pages) {
    // The number of lines is fixed at four, which writeChartPages relies on for its row positions.
    // Without a loop the third line keeps its place with an empty left side, as it also carries
    // the page number.
    std::vector<TitleLine> lines{
        {std::string(kChartFor), request.origin.program, true},
        {"Mode " + std::to_string(request.mode) + " (1st section), " + kLevelsText(request.k) +
             "; " + std::to_string(rows) + " rows",
         madeOn(request), true},
        {request.loop ? loopText(request, request.loop->offset) +
                            (request.transmitOffset.microhertz != 0
                                 ? ", transmit offset " + formatWithUnit(request.transmitOffset)
                                 : "")
                      : "",
         "Page " + std::to_string(page) + " of " + std::to_string(pages)},
        {std::string(kPolarity), {}},
    };
    return lines;
}

std::string chartDescription(const Request& request, const std::vector<ChartEntry>& entries) {
    std::string text = "One row per channel and direction: channel, name, frequency, direction and "
                       "N, then each input's level, H high or L low, for ";
    // A dash as the source is no file name to show, so it is worded like an empty one.
    text += request.channels.source.empty() || request.channels.source == "-"
                ? "the channels given"
                : "the channels of " + shownText(request.channels.source);
    text += " in " + modeText(request) + ". N:";
    // One word per row, in the chart's order, such as "N: 100 refused 102."
    for (const ChartEntry& entry : entries) {
        text += ' ' + (entry.refused ? std::string("refused") : std::to_string(entry.row.n));
    }
    return text + '.';
}

void writeChartPages(const CheckedPlan& plan, OutputBuffer& out) {
    const std::vector<ChartEntry> entries = chartEntries(plan);
    // The lower edge that addTitleBlock reaches with four lines: 100 + 240 + 30 = 370. The rows
    // then begin at 370 + 40 + 50 = 460, below the header.
    const int titleBottom = kMargin + kLineHeight * 4 + kLineHeight / 2;
    const int rowsTop = titleBottom + 40 + kRowHeight;
    // Whole rows between the first row's top and the lower margin: (2790 - 100 - 460) / 50 gives
    // 44.
    const auto perPage = static_cast<std::size_t>((kPageHeight - kMargin - rowsTop) / kRowHeight);
    // Rounds up: 44 entries make one page and 45 make (45 + 43) / 44 = 2. With no entries the
    // maximum still gives one page, with its title and header.
    const int pages = std::max(1, static_cast<int>((entries.size() + perPage - 1) / perPage));
    addDocumentStart(out, pages,
                     "Wiring chart of " + std::to_string(entries.size()) + " rows in " +
                         modeText(plan.request),
                     chartDescription(plan.request, entries));
    const auto inputs = inputNames();
    for (int page = 1; page <= pages; ++page) {
        addPageStart(out, page);
        // The returned edge is not used, as titleBottom already holds it.
        addTitleBlock(out, chartTitle(plan.request, entries.size(), page, pages));
        addChartHeader(out, inputs, titleBottom + 40);
        const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
        // The last page may be only partly filled.
        const std::size_t last = std::min(entries.size(), first + perPage);
        for (std::size_t i = first; i < last; ++i) {
            // Both the position and the shading count from the page's first row, so each page
            // starts with an unshaded one.
            addChartRow(out, entries[i], plan.request, inputs,
                        rowsTop + static_cast<int>(i - first) * kRowHeight, (i - first) % 2 == 1);
        }
        out.add("</g>\n");
        // Done between pages, when the page's group has been closed.
        out.flushIfFull();
    }
    out.add("</svg>\n");
}

} // namespace

void writeSvg(const CheckedPlan& plan, OutputBuffer& out) {
    // A refusal sends even a one-row plan to the chart, since the sheet has no place for a reason.
    if (plan.refused == 0 && writesOneRow(plan)) {
        forEachRow(plan, [&](const Row& row) {
            writeSheet(row, plan, out);
            // Stops the walk after the first row.
            return false;
        });
        return;
    }
    writeChartPages(plan, out);
}

} // namespace corvell::plan

/*
 * Turns the five typed fields and the plan's question into a table of loops, redone in full after
 * each change. open, edited and languageChanged end in update, which reads the fields into the
 * chooser's limits, calls chooseLoops and puts either rows or one explaining sentence into view_.
 * The loops behind the rows stay in shown_, in the same order, so that use can go from a row
 * number back to its loop. use reads the fields again for the offset's spelling, which relies on
 * update having run since they last changed.
 */
#include "rules/loop_dialog.h"

#include "core/loop_plan.h"
#include "core/translatable.h"
#include "core/wording.h"
#include "plan/values.h"
#include "rules/form.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvell::rules {
namespace {

// How a field's problem names it: by its caption, in the user's language.
constexpr std::array<const char*, kLoopFields> kFieldNames{
    QT_TRANSLATE_NOOP("Layout", "Prescalers"), QT_TRANSLATE_NOOP("Layout", "Top input"),
    QT_TRANSLATE_NOOP("Layout", "Crystals"), QT_TRANSLATE_NOOP("Layout", "Reference divider"),
    QT_TRANSLATE_NOOP("Layout", "Offsets")};

constexpr const char* kOneLoop = QT_TRANSLATE_NOOP("Layout", "1 loop takes every channel");
constexpr const char* kLoopCount =
    QT_TRANSLATE_NOOP("Layout", "%1 loops take every channel, the largest reference first");
constexpr const char* kSomeShown = QT_TRANSLATE_NOOP("Layout", "; the first %1 are shown");

// The enumerators count from 0, and the number picks both the name in kFieldNames and the text in
// the view's fields, so a field moved in the enum must move in kFieldNames too.
std::size_t index(LoopField field) {
    return static_cast<std::size_t>(field);
}

std::string fieldProblem(LoopField field, const plan::ValueProblem& problem) {
    return plan::problemNamed(inUserLanguage(layout::kLayoutContext, kFieldNames[index(field)]),
                              problem);
}

// Wraps a sentence that is already complete: the field's name takes %1 and the sentence %2.
std::string fieldProblem(LoopField field, std::string sentence) {
    return fieldProblem(field, {QT_TRANSLATE_NOOP("Wording", "%1: %2"), std::move(sentence), {}});
}

// The values of a field that takes several, in the order typed.
std::vector<std::string_view> valuesOf(std::string_view text) {
    constexpr std::string_view kSeparators = " \t;";
    std::vector<std::string_view> values;
    // A run of separators counts as one, so "1; 2" gives two values and no empty one between them.
    // The views point into the caller's text, which must outlive them.
    for (std::size_t at = text.find_first_not_of(kSeparators); at != std::string_view::npos;
         at = text.find_first_not_of(kSeparators, at)) {
        // The last value has no separator after it: find_first_of gives npos, and min turns that
        // into the text's end. In "8 16" the second value runs from 2 to 4.
        const std::size_t end = std::min(text.find_first_of(kSeparators, at), text.size());
        values.push_back(text.substr(at, end - at));
        at = end;
    }
    return values;
}

bool blank(std::string_view text) {
    return valuesOf(text).empty();
}

// The chooser's limits the fields give, with the offsets' texts as typed; or the first field's
// problem in Tab order.
struct LimitsReading {
    LoopChoiceLimits limits;
    std::vector<std::string> offsetTexts; // the offsets as typed, in limits.offsets' order
    std::string problem;
};

// Appends to `into` without clearing it and stops at the first value that can't be read, leaving
// the earlier ones in place. With `texts` given, each value's spelling gets the same index as its
// frequency.
std::optional<std::string> readFrequencies(LoopField field, std::string_view text,
                                           FrequencyKind kind, std::vector<Frequency>& into,
                                           std::vector<std::string>* texts = nullptr) {
    for (const std::string_view value : valuesOf(text)) {
        const FrequencyReading reading = readTypedFrequency(value, kind);
        if (reading.status != FrequencyStatus::Ok) {
            return fieldProblem(field, typedFrequencyMessage(reading.status, value));
        }
        into.push_back(reading.value);
        if (texts != nullptr) {
            texts->emplace_back(value);
        }
    }
    return std::nullopt;
}

std::optional<std::string> readPrescalers(std::string_view text, LoopChoiceLimits& limits) {
    if (blank(text)) {
        return std::nullopt; // the usual ones
    }
    limits.prescalers.clear();
    for (const std::string_view value : valuesOf(text)) {
        const std::optional<std::int64_t> p = readPrescaler(value);
        if (!p) {
            return fieldProblem(LoopField::Prescalers, prescalerMessage(value));
        }
        limits.prescalers.push_back(*p);
    }
    return std::nullopt;
}

std::optional<std::string> readMaxInput(std::string_view text, LoopChoiceLimits& limits) {
    if (blank(text)) {
        return std::nullopt; // no limit
    }
    const FrequencyReading reading = readTypedFrequency(text, FrequencyKind::Positive);
    if (reading.status != FrequencyStatus::Ok) {
        return fieldProblem(LoopField::MaxInput, typedFrequencyMessage(reading.status, text));
    }
    limits.maxInput = reading.value;
    return std::nullopt;
}

std::optional<std::string> readReferenceDivider(std::string_view text, LoopChoiceLimits& limits) {
    const std::vector<std::string_view> values = valuesOf(text);
    if (values.empty()) {
        return std::nullopt; // the usual one
    }
    // Two values, as in "1024 2048", give nullopt, and a 0 is caught by the test below, so both
    // end in the same message with the whole text quoted.
    const std::optional<std::int64_t> largest =
        values.size() == 1
            ? plan::wholeNumber(values.front(), std::numeric_limits<std::int64_t>::max())
            : std::nullopt;
    if (!largest || *largest < 1) {
        return fieldProblem(
            LoopField::RefDivider,
            {QT_TRANSLATE_NOOP("Wording", "%1 takes a whole number from 1 up, not %2"),
             quoted(text),
             {}});
    }
    limits.referenceDivider = *largest;
    return std::nullopt;
}

LimitsReading readLimits(const std::array<std::string, kLoopFields>& fields,
                         Frequency transmitOffset) {
    LimitsReading r;
    r.limits.transmitOffset = transmitOffset;
    // readFrequencies only appends, so any offsets the limits start with would otherwise be tried
    // beside the typed ones.
    r.limits.offsets.clear();
    const auto text = [&fields](LoopField field) -> std::string_view {
        return fields[index(field)];
    };
    // The braces run all five readers, in Tab order, before the loop looks at the first result.
    // With a bad crystal and a bad offset, the crystal's problem is returned; the limits count
    // only when problem is empty.
    for (std::optional<std::string> problem :
         {readPrescalers(text(LoopField::Prescalers), r.limits),
          readMaxInput(text(LoopField::MaxInput), r.limits),
          readFrequencies(LoopField::Crystals, text(LoopField::Crystals), FrequencyKind::Positive,
                          r.limits.crystals),
          readReferenceDivider(text(LoopField::RefDivider), r.limits),
          readFrequencies(LoopField::Offsets, text(LoopField::Offsets), FrequencyKind::Signed,
                          r.limits.offsets, &r.offsetTexts)}) {
        if (problem) {
            r.problem = std::move(*problem);
            return r;
        }
    }
    // An empty field still gives one offset to try, written as kNoOffset, which keeps offsets and
    // offsetTexts equally long.
    if (r.limits.offsets.empty()) {
        r.limits.offsets.push_back({});
        r.offsetTexts.emplace_back(kNoOffset);
    }
    return r;
}

// Takes the full count, from before the table is cut: 1500 loops read as 1500 with "; the first
// 1000 are shown" after it, while exactly 1000 get no such ending.
std::string counted(std::size_t loops) {
    if (loops == 1) {
        return saidIn(layout::kLayoutContext, kOneLoop);
    }
    std::string line = saidIn(layout::kLayoutContext, kLoopCount, {std::to_string(loops)});
    if (loops > kMostLoopRows) {
        line += saidIn(layout::kLayoutContext, kSomeShown, {std::to_string(kMostLoopRows)});
    }
    return line;
}

} // namespace

// The chooser's own defaults shown, so that the designer sees what is tried and edits it.
LoopDialog::LoopDialog() {
    std::string prescalers;
    for (const std::int64_t p : kUsualPrescalers) {
        prescalers += (prescalers.empty() ? "" : " ") + std::to_string(p);
    }
    view_.fields[index(LoopField::Prescalers)] = prescalers;
    view_.fields[index(LoopField::RefDivider)] = kUsualReferenceDividerText;
}

const LoopDialogView& LoopDialog::open(LoopQuestion question, Mode mode) {
    question_ = std::move(question);
    mode_ = mode;
    view_.fields[index(LoopField::Offsets)] =
        question_.offset.empty() ? std::string(kNoOffset) : question_.offset;
    update();
    return view_;
}

const LoopDialogView& LoopDialog::edited(LoopField field, std::string_view text) {
    view_.fields[index(field)] = text;
    update();
    return view_;
}

const LoopDialogView& LoopDialog::languageChanged() {
    update();
    return view_;
}

std::optional<LoopUse> LoopDialog::use(std::size_t row) const {
    if (row >= shown_.size()) {
        return std::nullopt;
    }
    const LoopChoice& loop = shown_[row];
    const LoopCells& cells = view_.rows[row];
    // The offset as the user typed it, found among the field's values by what it means.
    const LimitsReading limits = readLimits(view_.fields, question_.transmitOffset);
    // Of two spellings of one frequency, such as 21.4M and 21.40M, the first typed is given back.
    // The position found indexes offsetTexts, so the loop's offset must be among the limits read
    // here.
    const auto offset =
        std::find(limits.limits.offsets.begin(), limits.limits.offsets.end(), loop.offset);
    const bool takes = std::find(loop.modes.begin(), loop.modes.end(), mode_) != loop.modes.end();
    return LoopUse{
        {cells[kLoopReferenceColumn], cells[kLoopPrescalerColumn],
         limits.offsetTexts[static_cast<std::size_t>(offset - limits.limits.offsets.begin())]},
        takes ? mode_ : loop.modes.front()};
}

void LoopDialog::update() {
    // Emptied before the checks, so that each early return leaves only its sentence in the view
    // and no loop for use to find.
    view_.rows.clear();
    view_.columns.clear();
    shown_.clear();
    if (!question_.problem.empty()) {
        view_.result = question_.problem;
        return;
    }
    const LimitsReading reading = readLimits(view_.fields, question_.transmitOffset);
    if (!reading.problem.empty()) {
        view_.result = reading.problem;
        return;
    }
    LoopChoices choices = chooseLoops(question_.channels, reading.limits);
    if (choices.rows.empty()) {
        view_.result = std::move(choices.reason);
        return;
    }
    view_.result = counted(choices.rows.size());
    view_.columns = loopColumnsShown(reading.limits);
    // With 12 loops min gives 12, so resize adds no blank rows; with 1500 the last 500 are
    // dropped.
    choices.rows.resize(std::min(choices.rows.size(), kMostLoopRows));
    shown_ = std::move(choices.rows);
    view_.rows.reserve(shown_.size());
    for (const LoopChoice& loop : shown_) {
        view_.rows.push_back(loopCells(loop, true));
    }
}

} // namespace corvell::rules

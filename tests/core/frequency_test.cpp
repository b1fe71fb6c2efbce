/*
 * Checks reading, refusing and writing frequencies, which are held as a signed 64-bit count of
 * microhertz. Strict reading takes the text as it stands, while typed reading first tidies spaces,
 * the typographic minus and a decimal comma. A reading carries a status beside its value, and the
 * message for a refusal is built separately from that status and the original text. The last test
 * closes the loop by formatting random values and reading them back, so a change in what the
 * formatter writes must still be something the reader accepts.
 */
#include "core/frequency.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace corvell {
namespace {

using enum FrequencyStatus;
// Positive refuses a sign, even a plus, and also refuses zero; Signed accepts both.
constexpr auto kPositive = FrequencyKind::Positive;
constexpr auto kSigned = FrequencyKind::Signed;
// As a frequency this is 9223372036854.775807 Hz, the limit that the TooLarge message quotes.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

TEST(ReadFrequency, ExactValuesInMicrohertz) {
    const struct {
        const char* text;
        FrequencyKind kind;
        // One hertz is 1'000'000 here, so 12.5k is 12.5 * 1000 * 1'000'000 = 12'500'000'000. What
        // counts is whether the result is a whole number of microhertz, not how many decimals are
        // written: 0.0000000001G has ten and still comes to 100'000.
        std::int64_t microhertz;
    } cases[] = {
        {"145.5M", kPositive, 145'500'000'000'000},
        {"145.5MHz", kPositive, 145'500'000'000'000},
        {"12.5k", kPositive, 12'500'000'000},
        {"12.5kHz", kPositive, 12'500'000'000},
        {"12.5K", kPositive, 12'500'000'000},
        {"5000", kPositive, 5'000'000'000},
        {"5000Hz", kPositive, 5'000'000'000},
        {"1G", kPositive, 1'000'000'000'000'000},
        // The unit in any case where the letters cannot mean anything else.
        {"145.5MHZ", kPositive, 145'500'000'000'000},
        {"145.5Mhz", kPositive, 145'500'000'000'000},
        {"12.5khz", kPositive, 12'500'000'000},
        {"12.5KHZ", kPositive, 12'500'000'000},
        {"5000hz", kPositive, 5'000'000'000},
        {"5000hZ", kPositive, 5'000'000'000},
        {"1.2GHZ", kPositive, 1'200'000'000'000'000},
        {"1.2ghz", kPositive, 1'200'000'000'000'000},
        {"1g", kPositive, 1'000'000'000'000'000},
        // Read in binary floating point this comes out a hertz short.
        {"14096.1k", kPositive, 14'096'100'000'000},
        {"0.000001Hz", kPositive, 1},
        {"0.0000010000Hz", kPositive, 1},
        {"10.7Hz", kPositive, 10'700'000},
        {"0.1234567k", kPositive, 123'456'700},
        {"0.0000000001G", kPositive, 100'000},
        {"00012.500k", kPositive, 12'500'000'000},
        {"9223372.036854775807M", kPositive, kLargest},
        {"-10.7M", kSigned, -10'700'000'000'000},
        {"+10.7MHz", kSigned, 10'700'000'000'000},
        {"-9223372036854.775807Hz", kSigned, -kLargest},
        {"0", kSigned, 0},
        {"-0.0k", kSigned, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FrequencyReading reading = readFrequency(c.text, c.kind);
        EXPECT_EQ(reading.status, Ok);
        // Compared as integers with no tolerance, so a rounding error of one microhertz fails.
        EXPECT_EQ(reading.value.microhertz, c.microhertz);
    }
}

TEST(ReadFrequency, RefusalsEachWithTheirOwnMessageQuotingTheText) {
    const struct {
        const char* text;
        FrequencyKind kind;
        FrequencyStatus status;
        // A piece that must occur somewhere in the message, not the whole of it.
        const char* saying;
    } cases[] = {
        {"", kSigned, Empty, "\"\" is no frequency: it is empty"},
        {"abc", kSigned, NotAFrequency, "such as 145.5M, 12.5kHz or 5000"},
        {"-", kSigned, NotAFrequency, ""},
        {"Hz", kPositive, NotAFrequency, ""},
        {"145.5 MHz", kPositive, NotAFrequency, ""},
        {"145.5MM", kPositive, NotAFrequency, ""},
        {"145.5Hzz", kPositive, NotAFrequency, ""},
        {"145.5H", kPositive, NotAFrequency, ""},
        {"145.5kH", kPositive, NotAFrequency, ""},
        {"1e6", kPositive, NotAFrequency, ""},
        {"1,5k", kPositive, NotAFrequency, ""},
        {"145m", kPositive, LowercaseM, "\"145m\" is no frequency: m is milli to some tools"},
        {"145.5mHz", kSigned, LowercaseM, ""},
        {"145.5mhz", kPositive, LowercaseM, "m is milli to some tools and mega to others"},
        {"145.5mHZ", kPositive, LowercaseM, ""},
        {"-5k", kPositive, SignNotAllowed, "\"-5k\" is no frequency here: this one takes no sign"},
        {"+5k", kPositive, SignNotAllowed, ""},
        {".5M", kPositive, NoWholeDigits, "write a digit before the point"},
        {"-.5M", kSigned, NoWholeDigits, ""},
        {"145.M", kPositive, EmptyFraction, "write a digit after the point, or no point"},
        {"145.", kPositive, EmptyFraction, ""},
        // A fraction without a unit is more likely a forgotten M or k than hertz.
        {"10.7", kSigned, FractionWithoutUnit,
         "\"10.7\" has a fraction but no unit: write 10.7M, 10.7k or 10.7Hz"},
        {"-10.7", kSigned, FractionWithoutUnit, "write -10.7M, -10.7k or -10.7Hz"},
        {"12.5", kPositive, FractionWithoutUnit, ""},
        {"146.0", kPositive, FractionWithoutUnit, ""},
        {"0.0000001Hz", kPositive, TooFine, "finer than a microhertz"},
        {"0.0000000001k", kPositive, TooFine, ""},
        {"9223372.036854775808M", kPositive, TooLarge, "the largest is 9223372036854.775807 Hz"},
        {"-9223372036854.775808Hz", kSigned, TooLarge, ""},
        {"99999999999999999999", kPositive, TooLarge, ""},
        {"0", kPositive, Zero, "\"0\" is no frequency here: it must be above zero"},
        {"000.000k", kPositive, Zero, ""},
        {"1\n2", kPositive, NotAFrequency, "\"1?2\" is no frequency"},
    };
    // Gathers the message of each status for one fixed text, so that two entries can differ only
    // by their wording.
    std::set<std::string> messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readFrequency(c.text, c.kind).status, c.status);
        const std::string message = frequencyMessage(c.status, c.text);
        const std::string_view says =
            c.status == FractionWithoutUnit ? " has a fraction but no unit" : " is no frequency";
        // Searching backwards from position 0 can match only at the start, so this tests how the
        // message begins. The text goes through quoted first, as it may hold characters that are
        // not shown as they are: the line feed in the last row comes out as a question mark.
        EXPECT_EQ(message.rfind(quoted(c.text) + std::string(says), 0), 0U) << message;
        EXPECT_NE(message.find(c.saying), std::string::npos) << message;
        messages.insert(frequencyMessage(c.status, "x"));
    }
    // Relies on the refusals being numbered from 1 up to Zero as the last one. The rows cover ten
    // refusals, so Zero has to be 10 and the ten messages all different. A status added before
    // Zero needs a row of its own, or this count falls short.
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(Zero)) << "one message per refusal";
    EXPECT_EQ(frequencyMessage(Ok, "1k"), "");
}

// Typed into a field as people type: spaces around the value and before the unit, the typographic
// minus and a decimal comma are read as meant; what is still refused says what it was read as.
TEST(ReadTypedFrequency, SpacesTheTypographicMinusAndADecimalCommaReadAsMeant) {
    // The two special spaces before the unit, U+00A0 and U+202F, are the no-break kinds, which a
    // check for plain blanks and tabs alone would miss.
    const struct {
        const char* text;
        FrequencyKind kind;
        std::int64_t microhertz;
    } read[] = {
        {"145.5 MHz", kPositive, 145'500'000'000'000},
        {" 145.5M ", kPositive, 145'500'000'000'000},
        {"\t145.5 M\t", kPositive, 145'500'000'000'000},
        {"145,5M", kPositive, 145'500'000'000'000},
        {"145,5\u00a0MHz", kPositive, 145'500'000'000'000},
        {"12,5\u202fkHz", kPositive, 12'500'000'000},
        {"\u221210.7M", kSigned, -10'700'000'000'000},
        {"\u221210,7 MHz", kSigned, -10'700'000'000'000},
        {"-10.7M", kSigned, -10'700'000'000'000},
        {"5000", kPositive, 5'000'000'000},
        {"5000 Hz", kPositive, 5'000'000'000},
        {"12.5 khz", kPositive, 12'500'000'000},
        {"145.5 MHZ", kPositive, 145'500'000'000'000},
        {"5000 hz", kPositive, 5'000'000'000},
        {"1.2 GHZ", kPositive, 1'200'000'000'000'000},
    };
    for (const auto& c : read) {
        const FrequencyReading reading = readTypedFrequency(c.text, c.kind);
        EXPECT_EQ(reading.status, Ok) << c.text;
        EXPECT_EQ(reading.value.microhertz, c.microhertz) << c.text;
    }
    const struct {
        const char* text;
        FrequencyKind kind;
        // The complete message this time. It quotes the text as typed and adds what it was read as
        // when tidying changed it, so a user who typed 10,7 can see why the advice speaks of 10.7.
        const char* says;
    } refused[] = {
        // Two commas or a comma beside a point are no decimal comma.
        {"1,234,5M", kPositive,
         "\"1,234,5M\" is no frequency: write a decimal number, then k, M or G if wanted, then Hz "
         "if wanted, such as 145.5M, 12.5kHz or 5000"},
        {"10,7", kPositive,
         "\"10,7\" (read as \"10.7\") has a fraction but no unit: write 10.7M, 10.7k or 10.7Hz"},
        {"\u221210.7M", kPositive,
         "\"\u221210.7M\" (read as \"-10.7M\") is no frequency here: this one takes no sign"},
        {" 145.5 mhz", kPositive,
         "\" 145.5 mhz\" (read as \"145.5mhz\") is no frequency: m is milli to some tools and mega "
         "to others; write M for mega"},
        {"145,5 mHz", kPositive,
         "\"145,5 mHz\" (read as \"145.5mHz\") is no frequency: m is milli to some tools and "
         "mega to others; write M for mega"},
        // A space inside the number is no space before a unit.
        {"1 45M", kPositive,
         "\"1 45M\" is no frequency: write a decimal number, then k, M or G if wanted, then Hz if "
         "wanted, such as 145.5M, 12.5kHz or 5000"},
    };
    for (const auto& c : refused) {
        const FrequencyReading reading = readTypedFrequency(c.text, c.kind);
        EXPECT_NE(reading.status, Ok) << c.text;
        // The message is asked for with the text as typed, not with a tidied copy; the part in
        // brackets comes out of that same text.
        EXPECT_EQ(typedFrequencyMessage(reading.status, c.text), c.says);
    }
    // A list's cells are read as written: there a comma separates them.
    EXPECT_EQ(readFrequency("145,5M", kPositive).status, NotAFrequency);
}

// The unit is the largest one that leaves at least 1 before the point: 999'999'999 stays in Hz as
// 999.999999, and one microhertz more becomes 1 kHz. Zeros at the end of a fraction are dropped,
// and the point goes with them when nothing is left. The smallest 64-bit value must be written
// too, although its magnitude does not fit in the same type and the reader refuses it as too
// large.
TEST(FormatFrequency, ExactDecimalsInHertzAndWithAUnit) {
    const struct {
        std::int64_t microhertz;
        const char* inHz;
        const char* withUnit;
    } cases[] = {
        {0, "0", "0 Hz"},
        {1, "0.000001", "0.000001 Hz"},
        {100, "0.0001", "0.0001 Hz"},
        {500'000, "0.5", "0.5 Hz"},
        {999'999'999, "999.999999", "999.999999 Hz"},
        {1'000'000'000, "1000", "1 kHz"},
        {12'500'000'000, "12500", "12.5 kHz"},
        {14'096'100'000'000, "14096100", "14.0961 MHz"},
        {145'500'000'000'000, "145500000", "145.5 MHz"},
        {-10'700'000'000'000, "-10700000", "-10.7 MHz"},
        {1'000'000'000'000'001, "1000000000.000001", "1.000000000000001 GHz"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854.775808",
         "-9223.372036854775808 GHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inHz);
        EXPECT_EQ(formatHz({c.microhertz}), c.inHz);
        EXPECT_EQ(formatWithUnit({c.microhertz}), c.withUnit);
    }
}

TEST(FormatFrequency, EveryFormReadsBackToTheSameValue) {
    // A fixed seed, so a failing value comes up again on the next run.
    std::mt19937_64 random(13);
    std::uniform_int_distribution<int> digits(0, 18);
    for (int i = 0; i < 20000; ++i) {
        // Values of every length, not only the huge ones a uniform draw gives.
        const std::int64_t bound =
            i % 19 == 18 ? kLargest : (std::int64_t{1} << (digits(random) * 3));
        // The bound is a power of two from 2^0 to 2^54 in steps of three bits, and the whole range
        // on one round in nineteen. The range starts at -kLargest and not at the type's minimum,
        // because the reader refuses that one value.
        const auto value = std::uniform_int_distribution<std::int64_t>(-bound, bound)(random);
        std::string withUnit = formatWithUnit({value});
        // The strict reader takes no space before the unit, so 12.5 kHz has to become 12.5kHz.
        withUnit.erase(withUnit.find(' '), 1);
        // formatHz writes a bare number, and Hz is added because a fraction without a unit is
        // refused: 0.5 alone would come back as FractionWithoutUnit.
        for (const std::string& text : {formatHz({value}) + "Hz", withUnit}) {
            // Signed, as the draw gives negative values and zero.
            const FrequencyReading reading = readFrequency(text, kSigned);
            ASSERT_EQ(reading.status, Ok) << text;
            ASSERT_EQ(reading.value.microhertz, value) << text;
        }
    }
}

} // namespace
} // namespace corvell

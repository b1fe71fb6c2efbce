// Files of every shape on the real corvell-jam: endless, huge, empty, text before the records,
// text with none, an output that is one of the inputs or a symbolic link, and a plan of nothing but
// skipped channels. Each case gives the files in a folder of its own before the run, the exact
// message and exit status, and the folder after it: nothing crashes, hangs or is destroyed.
#include "tests/cli/cli_support.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvell {
namespace {

namespace fs = std::filesystem;
using test::Args;
using test::Finished;

// A file in the case's folder: its text, a sparse file of a size, or a link.
struct Entry {
    // The exact bytes of the file. An Entry with nothing in text, sparse and link is an empty
    // file, not a missing one.
    std::string text;
    std::uint64_t sparse = 0; // a file of this many bytes, none of them written
    std::string link;         // a link to this name in the folder
    bool hard = false;        // the link a hard link, else a symbolic one
};

// The four makers fill Entry by position, so a new or moved field must be matched in each of them.
Entry textOf(std::string text) {
    return {std::move(text), 0, {}, false};
}
Entry sparseOf(std::uint64_t size) {
    return {{}, size, {}, false};
}
// The named file may be absent, as new.csv is in one case, where the run itself is expected to
// create it.
Entry symlinkTo(std::string name) {
    return {{}, 0, std::move(name), false};
}
Entry hardLinkTo(std::string name) {
    return {{}, 0, std::move(name), true};
}

using Folder = std::map<std::string, Entry>;

// Stands for what the same command writes to standard output without its --output.
const std::string kWritten = "\x01what the command writes";

// Two channels of a 12.5 kHz loop, 145 MHz and 145.0125 MHz, as Intel HEX and as S-records.
const std::string kIntelHex = ":040000000A800B80E7\n:00000001FF\n";
// The case that reads these records expects the 145 MHz row alone, so it spells out its output
// instead of using kTwoChannels.
const std::string kSrecords = "S0030000FC\nS10500000A8070\nS5030001FB\nS9030000FC\n";
const std::string kTwoChannels = "Location,Name,Frequency,Duplex,Offset\n"
                                 "0,,145.000000,off,0.000000\n"
                                 "1,,145.012500,off,0.000000\n";
const std::string kList = "145M\n145.0125M\n";

// Intel HEX text is counted at three bytes for each byte of image: 3 x 1,048,576 = 3,145,728. Raw
// bytes are held to the 1 MiB itself, which is why the case of 1,048,578 bytes is refused though
// it is under the larger figure.
const std::string kImageBound = "the largest image is 1 MiB (about 3145728 bytes as Intel HEX)\n";
const std::string kNotTheInput = ": write the output to another file; try 'corvell-jam --help'\n";

// Filled by position in the table below. In the last place {} means an optional without a value,
// so the folder must be unchanged; a folder expected to be empty would need Folder{} written out.
struct Case {
    const char* what;
    Folder before;
    Args args;                            // <dir> stands for the case's folder
    std::optional<std::string> stdinFrom; // the program's standard input; else none
    int status;
    std::string err; // <dir> as in args
    // Compared as it stands: the marker for the folder is replaced in args and err, but not here.
    std::string out;
    std::optional<Folder> after; // nothing: the folder as it was before
};

std::string inFolder(std::string text, const std::string& dir) {
    // The search resumes at the start of the text just put in, so dir must not itself contain the
    // marker, or the loop would not end. The 5 in the replacement is the marker's length.
    for (std::size_t at = 0; (at = text.find("<dir>", at)) != std::string::npos;) {
        text.replace(at, 5, dir);
    }
    return text;
}

Args argsIn(const Args& args, const std::string& dir) {
    Args placed;
    for (const std::string& arg : args) {
        placed.push_back(inFolder(arg, dir));
    }
    return placed;
}

void make(const Folder& folder, const fs::path& dir) {
    // Clears what a stopped earlier run may have left, as found lists the whole folder and a stray
    // file would count as a difference.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& [name, entry] : folder) {
        if (entry.sparse > 0) {
            // The file must exist before resize_file can stretch it. The stretch writes no data,
            // so the 104857600 bytes of huge.bin need not be produced here.
            std::ofstream(dir / name).close();
            fs::resize_file(dir / name, entry.sparse);
        } else if (entry.link.empty()) {
            // An empty text still opens the file and so creates it. Binary mode keeps the CR LF of
            // the S-record case byte for byte.
            std::ofstream(dir / name, std::ios::binary) << entry.text;
        }
    }
    // Links once the files they name are there.
    for (const auto& [name, entry] : folder) {
        // The map goes by name and so reaches copy.hex before rig.hex, the file it links to; in a
        // single pass that link would fail.
        if (entry.hard) {
            fs::create_hard_link(dir / entry.link, dir / name);
        } else if (!entry.link.empty()) {
            // Only the bare name, with no dir before it: the link is resolved from its own folder,
            // and found compares this stored text with the name in the case.
            fs::create_symlink(entry.link, dir / name);
        }
    }
}

// The folder as it stands: links as links, sparse files by their size.
Folder found(const fs::path& dir, const Folder& expected) {
    // The expected folder only tells how to look at each file; the entries come from the disk. So
    // a file that should not be there appears in the result, a missing one does not, and either
    // makes the comparison fail.
    Folder folder;
    for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
        const std::string name = file.path().filename().string();
        Entry& entry = folder[name];
        // Asked first, since a hard link looks like any other file in a directory and only the
        // expected folder says that it should be one.
        if (expected.contains(name) && expected.at(name).hard) {
            const std::string& other = expected.at(name).link;
            // The name is left empty when the two are no longer the same file, for instance after
            // one was replaced by a new file, and so cannot equal the expected link.
            entry = hardLinkTo(fs::equivalent(file.path(), dir / other) ? other : "");
        } else if (file.is_symlink()) {
            entry.link = fs::read_symlink(file.path()).string();
        } else if (expected.contains(name) && expected.at(name).sparse > 0) {
            entry.sparse = fs::file_size(file.path());
        } else {
            entry.text = test::readFile(file.path().string());
        }
    }
    return folder;
}

std::string shownFolder(const Folder& folder) {
    std::string text;
    for (const auto& [name, entry] : folder) {
        text += "  " + name +
                (entry.link.empty() ? "" : (entry.hard ? " = " : " -> ") + entry.link) +
                (entry.sparse > 0 ? " (" + std::to_string(entry.sparse) + " bytes)" : "") +
                (entry.text.empty() ? "" : ": \"" + entry.text + "\"") + "\n";
    }
    return text;
}

// Lets std::map compare two Folders, which it does by name and Entry. A field added to Entry must
// be added here, or a difference in it goes unseen.
bool operator==(const Entry& a, const Entry& b) {
    return a.text == b.text && a.sparse == b.sparse && a.link == b.link && a.hard == b.hard;
}

// The command without its --output: what it would have written there.
Args withoutOutput(const Args& args) {
    Args kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The option and the value after it are dropped together. The cases write the value as an
        // argument of its own; a joined --output=FILE would be kept.
        if (args[i] == "-o" || args[i] == "--output") {
            ++i;
        } else {
            kept.push_back(args[i]);
        }
    }
    return kept;
}

void runCase(const Case& c, int number) {
    const fs::path dir = test::scratchPath("unruly-" + std::to_string(number));
    make(c.before, dir);
    const Args args = argsIn(c.args, dir.string());
    SCOPED_TRACE(std::string(c.what) + test::shown(args) + "\nbefore:\n" + shownFolder(c.before));
    const Finished run = c.stdinFrom ? test::jamReading(*c.stdinFrom, args) : test::jam(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, inFolder(c.err, dir.string()));
    EXPECT_EQ(run.out, c.out);
    Folder after = c.after.value_or(c.before);
    for (auto& [name, entry] : after) {
        // The expected text is made by a second run of the same command, without its output
        // option, after the first. This needs inputs that the first run left as they were, as in
        // both cases that use the placeholder.
        if (entry.text == kWritten) {
            entry.text = test::jam(withoutOutput(args)).out;
        }
    }
    const Folder now = found(dir, after);
    EXPECT_EQ(now, after) << "after:\n" << shownFolder(now) << "expected:\n" << shownFolder(after);
    fs::remove_all(dir);
}

TEST(UnrulyFiles, NoneCrashesHangsOrIsDestroyed) {
    // The far record lies at 0xFFFFFFF0, and at two bytes a channel 4294967280 / 2 gives location
    // 2147483640. For the skipped channels, 450 MHz over 12.5 kHz is N 36000, which a prescaler of
    // 3 brings to 12000, where 2 leaves 18000; 460 MHz gives 36800, which 3 does not divide, so 4
    // is named, for 9200. An endless input can only be reported as more than the bound, while the
    // 100 MiB file is reported with its own size.
    const std::vector<Case> cases = {
        {"an endless image",
         {},
         {"--from-image", "/dev/zero"},
         {},
         2,
         "/dev/zero: more than 3145728 bytes; " + kImageBound,
         "",
         {}},
        {"an endless image on standard input",
         {},
         {"--from-image", "-"},
         "/dev/zero",
         2,
         "-: more than 3145728 bytes; " + kImageBound,
         "",
         {}},
        {"a huge image, refused by its size before it is read",
         {{"huge.bin", sparseOf(104857600)}},
         {"--from-image", "<dir>/huge.bin"},
         {},
         2,
         "<dir>/huge.bin: 104857600 bytes; " + kImageBound,
         "",
         {}},
        {"raw bytes past the largest image, though within its Intel HEX",
         {{"large.bin", textOf(std::string(1048578, '\x2A'))}},
         {"--from-image", "<dir>/large.bin"},
         {},
         2,
         "<dir>/large.bin: 1048578 bytes; " + kImageBound,
         "",
         {}},
        {"an endless channel list",
         {},
         {"--ref", "12.5k", "--channels", "/dev/zero"},
         {},
         2,
         "/dev/zero: more than 67108864 bytes; the largest channel list is 64 MiB\n",
         "",
         {}},
        {"an empty image",
         {},
         {"--from-image", "/dev/null"},
         {},
         2,
         "/dev/null is empty\n",
         "",
         {}},
        {"an empty image file",
         {{"empty.hex", textOf("")}},
         {"--from-image", "<dir>/empty.hex"},
         {},
         2,
         "<dir>/empty.hex is empty\n",
         "",
         {}},
        {"Intel HEX after a comment and a blank line",
         {{"rig.hex", textOf("; read from the rig\n\n" + kIntelHex)}},
         {"--ref", "12.5k", "--from-image", "<dir>/rig.hex"},
         {},
         0,
         "<dir>/rig.hex: lines 1 to 2 skipped before the first record\n",
         kTwoChannels,
         {}},
        {"S-records after a header line with CR LF",
         {{"rig.srec", textOf("Rig memory\r\n" + kSrecords)}},
         {"--ref", "12.5k", "--from-image", "<dir>/rig.srec"},
         {},
         0,
         "<dir>/rig.srec: line 1 skipped before the first record\n",
         "Location,Name,Frequency,Duplex,Offset\n0,,145.000000,off,0.000000\n",
         {}},
        {"text without a record",
         {{"notes.txt", textOf("the rig's memories\nare in the other file\n")}},
         {"--from-image", "<dir>/notes.txt"},
         {},
         2,
         "<dir>/notes.txt: text in which no line starts an Intel HEX or S-record record: neither "
         "an image of records nor of raw bytes\n",
         "",
         {}},
        {"a record at the top of the 4 GiB addresses",
         {{"far.hex", textOf(":02000004FFFFFC\n:02FFF0002A39AC\n:00000001FF\n")}},
         {"--from-image", "<dir>/far.hex"},
         {},
         0,
         "",
         "Location,Receive N,Transmit N\n2147483640,10784,\n",
         {}},
        {"a channel list written over itself",
         {{"list.txt", textOf(kList)}},
         {"--ref", "12.5k", "--channels", "<dir>/list.txt", "-o", "<dir>/list.txt"},
         {},
         2,
         "corvell-jam: --output <dir>/list.txt is the input <dir>/list.txt" + kNotTheInput,
         "",
         {}},
        {"an image written over itself",
         {{"rig.hex", textOf(kIntelHex)}},
         {"--ref", "12.5k", "--from-image", "<dir>/rig.hex", "--output", "<dir>/rig.hex"},
         {},
         2,
         "corvell-jam: --output <dir>/rig.hex is the input <dir>/rig.hex" + kNotTheInput,
         "",
         {}},
        {"an image written over itself through a hard link",
         {{"rig.hex", textOf(kIntelHex)}, {"copy.hex", hardLinkTo("rig.hex")}},
         {"--ref", "12.5k", "--from-image", "<dir>/rig.hex", "--output", "<dir>/copy.hex"},
         {},
         2,
         "corvell-jam: --output <dir>/copy.hex is the input <dir>/rig.hex" + kNotTheInput,
         "",
         {}},
        {"the high half of an image written over",
         {{"low.bin", textOf("\x2A")}, {"high.bin", textOf("\x39")}},
         {"--from-image", "<dir>/low.bin", "--from-image", "<dir>/high.bin", "-o",
          "<dir>/high.bin"},
         {},
         2,
         "corvell-jam: --output <dir>/high.bin is the input <dir>/high.bin" + kNotTheInput,
         "",
         {}},
        {"a comparison's report written over one of its sides",
         {{"rig.hex", textOf(kIntelHex)}, {"copy.hex", textOf(kIntelHex)}},
         {"--compare", "<dir>/rig.hex", "<dir>/copy.hex", "-o", "<dir>/copy.hex"},
         {},
         2,
         "corvell-jam: --output <dir>/copy.hex is the input <dir>/copy.hex" + kNotTheInput,
         "",
         {}},
        {"a list written over itself through a symbolic link",
         {{"list.txt", textOf(kList)}, {"same.txt", symlinkTo("list.txt")}},
         {"--ref", "12.5k", "--channels", "<dir>/same.txt", "-o", "<dir>/list.txt"},
         {},
         2,
         "corvell-jam: --output <dir>/list.txt is the input <dir>/same.txt" + kNotTheInput,
         "",
         {}},
        {"an output through a symbolic link replaces the file it names",
         {{"list.txt", textOf(kList)},
          {"plan.csv", symlinkTo("old.csv")},
          {"old.csv", textOf("old\n")}},
         {"--ref", "12.5k", "--format", "csv", "--channels", "<dir>/list.txt", "-o",
          "<dir>/plan.csv"},
         {},
         0,
         "",
         "",
         Folder{{"list.txt", textOf(kList)},
                {"plan.csv", symlinkTo("old.csv")},
                {"old.csv", textOf(kWritten)}}},
        {"an output through a symbolic link to no file yet",
         {{"list.txt", textOf(kList)}, {"plan.csv", symlinkTo("new.csv")}},
         {"--ref", "12.5k", "--format", "csv", "--channels", "<dir>/list.txt", "-o",
          "<dir>/plan.csv"},
         {},
         0,
         "",
         "",
         Folder{{"list.txt", textOf(kList)},
                {"plan.csv", symlinkTo("new.csv")},
                {"new.csv", textOf(kWritten)}}},
        {"every channel skipped",
         {{"plan.hex", textOf("the old image\n")}},
         {"--ref", "12.5k", "--skip-unfit", "--format", "ihex", "-o", "<dir>/plan.hex", "450M",
          "460M"},
         {},
         1,
         "corvell-jam: channel 0 (450 MHz) refused: N 36000: mode 2 takes N up to 15999; no mode "
         "takes every channel; --prescaler 3 takes it\n"
         "corvell-jam: channel 1 (460 MHz) refused: N 36800: mode 2 takes N up to 15999; no mode "
         "takes every channel; --prescaler 4 takes it\n"
         "corvell-jam: 0 of 2 channels written; 2 skipped\n",
         "",
         {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        runCase(cases[i], static_cast<int>(i));
    }
}

// The bound of a channel list leaves room for the largest a rig's owner keeps: 200,000 memories.
TEST(UnrulyFiles, AListOfTwoHundredThousandMemoriesIsRead) {
    std::string list = "Location,Name,Frequency,Duplex,Offset\n";
    for (int location = 0; location < 200'000; ++location) {
        // A row is at most 45 bytes, so the list stays near 9 MB, well under the 67108864 bytes
        // past which a list is refused. 145.6 MHz and the 145 MHz that lies 0.6 MHz below it are
        // 11648 and 11600 steps of 12.5 kHz, so the frequencies give no cause for a refusal.
        list += std::to_string(location) + ",Repeater " + std::to_string(location) +
                ",145.600000,-,0.600000\n";
    }
    const std::string path = test::written("memories.csv", list);
    const Finished run =
        test::jam({"--ref", "12.5k", "--format", "csv", "--channels", path, "-o", "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A notice can come with status 0, as the one about skipped lines does in the image cases, so
    // the status alone would not show that the list was read without remark.
    EXPECT_EQ(run.err, "");
}

} // namespace
} // namespace corvell

// Writes corvell-jam's bash completion from the plan's settings table, at build time: every
// option, the words of an option that takes few, file names after an option that names a file,
// and nothing after one that takes a figure. N and frequencies are left to the user.
#include "cli/arguments.h"
#include "plan/settings.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using corvell::plan::kSettings;
using corvell::plan::SettingKind;
using corvell::plan::SettingRow;

// The value an option names a file by, as --help calls it.
bool namesAFile(const SettingRow& row) {
    return row.value == "FILE" || row.value == "IMAGE";
}

std::string joined(const std::vector<std::string_view>& words, std::string_view between) {
    std::string text;
    for (const std::string_view word : words) {
        text += text.empty() ? "" : between;
        text += word;
    }
    return text;
}

// The completion's answer after an option: its words, file names, or nothing.
void writeCases(std::ostream& out) {
    std::vector<std::string_view> files;
    std::vector<std::string_view> figures;
    for (const SettingRow& row : kSettings) {
        if (row.kind != SettingKind::Value) {
            continue;
        }
        if (!row.words.empty()) {
            out << "    " << row.option << ") mapfile -t COMPREPLY < <(compgen -W '"
                << joined({row.words.begin(), row.words.end()}, " ")
                << "' -- \"$cur\"); return ;;\n";
        } else if (namesAFile(row)) {
            files.push_back(row.option);
            if (row.setting == corvell::plan::Setting::Output) {
                files.push_back(corvell::cli::kShortOutput);
            }
        } else {
            figures.push_back(row.option);
        }
    }
    out << "    " << joined(files, " | ")
        << ") mapfile -t COMPREPLY < <(compgen -f -- \"$cur\"); return ;;\n";
    out << "    " << joined(figures, " | ") << ") return ;;\n";
}

} // namespace

int main() {
    std::vector<std::string_view> options;
    options.reserve(kSettings.size());
    for (const SettingRow& row : kSettings) {
        options.push_back(row.option);
    }
    std::cout
        << "# bash completion for corvell-jam, written from the plan's settings table when the "
           "tool is built:\n# options and their values; N and frequencies are left to the "
           "user.\n"
           "_corvell_jam() {\n"
           "    local cur prev\n"
           "    cur=${COMP_WORDS[COMP_CWORD]}\n"
           "    prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    case $prev in\n";
    writeCases(std::cout);
    std::cout << "    esac\n"
                 "    if [[ $cur == -* ]]; then\n"
                 "        mapfile -t COMPREPLY < <(compgen -W '"
              << joined(options, " ")
              << "' -- \"$cur\")\n"
                 "    fi\n"
                 "}\n"
                 "complete -F _corvell_jam corvell-jam\n";
    return std::cout ? 0 : 1;
}

// Every shortcut the entry's menu gives is written in the manual page and the README, with the
// action it belongs to, so that a user who reads either finds the keys the window answers to.
#include "rules/layout.h"
#include "tests/rules/source_file.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

using namespace corvell::layout;

namespace {

// The manual page's text as a reader sees it: no font changes, plain hyphens.
std::string asRead(const std::string& roff) {
    const std::string plain = std::regex_replace(roff, std::regex(R"(\\f(\(..|\[[^\]]*\]|.))"), "");
    return std::regex_replace(plain, std::regex(R"(\\-)"), "-");
}

// "N from frequency" for "N from &frequency…": a menu's marks and the dots a caption ends with.
std::string actionWords(const MenuAction& a) {
    return std::regex_replace(a.caption, std::regex("&|…$"), "");
}

TEST(Manuals, NameEveryShortcutOfTheEntrysMenu) {
    const std::pair<const char*, std::string> manuals[] = {
        {"app/corvell-settings.1.in", asRead(sourceFile("app/corvell-settings.1.in"))},
        {"README.md", sourceFile("README.md")},
    };
    for (const auto& [path, text] : manuals) {
        for (const MenuAction& a : entryMenu()) {
            const std::string keys = shortcutText(a.shortcut);
            EXPECT_NE(text.find(keys), std::string::npos)
                << path << " does not give " << keys << " for " << actionWords(a);
            EXPECT_NE(text.find(actionWords(a)), std::string::npos)
                << path << " does not name " << actionWords(a);
        }
    }
}

} // namespace

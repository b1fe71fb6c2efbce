#include "rules/language.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using corvell::rules::translationsToTry;
using Tries = std::vector<std::string>;

TEST(TranslationsToTry, DesignedTextsForItalianAndTheCLocaleElseTheLanguageThenEnglish) {
    const struct {
        const char* language;
        Tries tries;
    } cases[] = {
        // The designed texts: Italian in any country or spelling, the C and POSIX locales, none.
        {"it", {}},
        {"it-IT", {}},
        {"it_CH.UTF-8", {}},
        {"IT", {}},
        {"C", {}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
        // English has nothing after it; every other language falls back on English.
        {"en", {"en"}},
        {"en-US", {"en"}},
        {"en_GB.UTF-8", {"en"}},
        {"de-DE", {"de", "en"}},
        {"de_DE.UTF-8", {"de", "en"}},
        {"fr_FR@euro", {"fr", "en"}},
        {"zh-Hans-CN", {"zh", "en"}},
        {"PT-br", {"pt", "en"}},
        // A language whose tag merely starts like Italian's is not Italian.
        {"iu-CA", {"iu", "en"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translationsToTry(c.language), c.tries) << "language \"" << c.language << '"';
    }
}

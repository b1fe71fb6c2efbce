// The page's fonts against the layout's stand-ins: the style sheet serves, the page preloads and
// the build cuts down the first stand-in of each face the table uses, and no other. These files
// cannot read the layout, so they are read here, from the source tree.
#include "rules/layout.h"
#include "tests/rules/source_file.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

using namespace corvell::layout;

namespace {

// A face as the style sheet names it, and the file that serves it: "MS Sans Serif 700 fonts/...".
std::set<std::string> wantedFaces() {
    std::set<std::string> faces;
    for (const Form* form : {&settingsWindow(), &frequencyDialog()}) {
        for (const Control& c : form->controls) {
            const Font font = c.font.value_or(kWindowFont);
            for (const StandIn& s : standIns()) {
                if (std::string(s.family) == font.family) {
                    // Debian names a face's file after its family and style: Carlito-Bold.
                    std::string file = std::regex_replace(s.standIns.front(), std::regex(" "), "");
                    file += font.bold ? "-Bold" : "-Regular";
                    faces.insert(std::string(font.family) + (font.bold ? " 700 " : " 400 ") +
                                 "fonts/" + file + ".woff2");
                }
            }
        }
    }
    return faces;
}

std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto m = std::sregex_iterator(text.begin(), text.end(), re); m != std::sregex_iterator();
         ++m) {
        std::string joined;
        for (std::size_t i = 1; i < m->size(); ++i) {
            joined += (i > 1 ? " " : "") + (*m)[static_cast<int>(i)].str();
        }
        found.insert(joined);
    }
    return found;
}

TEST(PageFonts, TheStyleSheetServesTheFirstStandInOfEveryFaceTheTableUses) {
    const std::set<std::string> faces = matches(
        sourceFile("web/site/page.css"),
        R"re(@font-face \{\s*font-family: "([^"]+)";\s*font-weight: (\d+);[^}]*url\(([^)]+)\))re");
    EXPECT_EQ(faces, wantedFaces());
}

TEST(PageFonts, ThePagePreloadsAndTheBuildCutsDownEveryFileServed) {
    std::set<std::string> files;
    for (const std::string& face : wantedFaces()) {
        files.insert(face.substr(face.rfind(' ') + 1));
    }
    EXPECT_EQ(matches(sourceFile("web/site/index.html"),
                      R"re(<link rel="preload" href="(fonts/[^"]+)" as="font")re"),
              files);
    std::set<std::string> built;
    for (const std::string& stem :
         matches(sourceFile("web/CMakeLists.txt"), R"(/usr/share/fonts/\S+/([^/\s]+)\.ttf)")) {
        built.insert("fonts/" + stem + ".woff2");
    }
    EXPECT_EQ(built, files);
}

} // namespace

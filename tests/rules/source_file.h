// A file of the source tree as text, for the tests that check what the layout says against files
// that cannot read it (the page's style sheet, the manuals). Native tree only: CMake passes the
// source folder in.
#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

inline std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(CORVELL_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

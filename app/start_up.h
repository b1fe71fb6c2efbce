#pragma once

#include <QApplication>
#include <memory>
#include <optional>

namespace corvell {

// Gives the program the name and version that --version prints, and the desktop file name by
// which a Wayland compositor finds its menu entry and icon.
void nameApplication();

// Answers --help and --version: 0 when one was asked for, nothing otherwise. Works before any
// display is opened, so both work at a terminal without one.
std::optional<int> answerInformationRequest(int argc, char* argv[]);

struct Started {
    std::unique_ptr<QApplication> app; // none when the program is to end at once
    int exitStatus = 0;
};

// Opens the display and checks the arguments Qt leaves over from its own (-platform, -style, ...).
// Without a display: exit status 1; with an unknown option or a stray argument: exit status 2;
// either told on one line on standard error.
Started startApplication(int& argc, char* argv[]);

} // namespace corvell

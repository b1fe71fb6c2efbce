/*
 * Runs the settings window, unless the arguments or a missing display end the program first.
 */
#include "app/start_up.h"
#include "window/frm_settings.h"
#include "window/translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Must come first: the help and version answers print this name.
    corvell::nameApplication();
    if (const std::optional<int> answered = corvell::answerInformationRequest(argc, argv)) {
        return *answered;
    }
    const corvell::Started started = corvell::startApplication(argc, argv);
    if (!started.app) {
        return started.exitStatus;
    }
    corvell::installTranslation(*started.app);
    corvell::FrmSettings window;
    window.show();
    return QApplication::exec();
}

#include "frm_settings.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    corvell::FrmSettings window;
    window.show();
    return QApplication::exec();
}

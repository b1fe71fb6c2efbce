// The start-up baseline: a bare Qt window holding the same kinds and number of widgets as the
// settings window, with no styling, fonts or behaviour.
#include "rules/layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline window"));
    window.resize(817, 432);
    for (const corvell::layout::Control& c : corvell::layout::controls()) {
        using corvell::layout::Kind;
        const QString caption = QString::fromUtf8(c.caption);
        switch (c.kind) {
        case Kind::Label:
            new QLabel(caption, &window);
            break;
        case Kind::Entry:
        case Kind::OutputBox:
            new QLineEdit(caption, &window);
            break;
        case Kind::Frame:
            new QGroupBox(caption, &window);
            break;
        case Kind::CheckBox:
            new QCheckBox(caption, &window);
            break;
        case Kind::Option:
            new QRadioButton(caption, &window);
            break;
        case Kind::Line:
            new QFrame(&window);
            break;
        case Kind::Button:
        case Kind::TextArea:
        case Kind::Choice:
        case Kind::Grid:
            break; // the settings window has none: only its dialogs do
        }
    }
    window.show();
    return QApplication::exec();
}

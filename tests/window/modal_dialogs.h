// Stands in for the user in front of the window's modal dialogs, as the offscreen platform gives
// Qt's own: each helper acts inside the dialog's modal loop once it shows.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace corvell::test {

// Runs act on the next visible modal dialog of type Dialog.
template <class Dialog> void whenModalOpens(std::function<void(Dialog*)> act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

// Types path into the next file dialog's file name and presses Return; `suggested` gets the name
// the dialog offered.
inline void answerFileDialog(const QString& path, QString* suggested = nullptr) {
    whenModalOpens<QFileDialog>([path, suggested](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name != nullptr);
        if (suggested != nullptr) {
            *suggested = name->text();
        }
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace corvell::test

// The settings window built and shown afresh for each case of a QtTest class that derives from
// this one.
#pragma once

#include "window/frm_settings.h"

#include <QtTest>
#include <memory>

class ShownWindow : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<corvell::FrmSettings> window;

private slots:
    void init() {
        window = std::make_unique<corvell::FrmSettings>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }
};

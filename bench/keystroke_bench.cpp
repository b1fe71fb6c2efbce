// Time from a key release in the entry to every output control holding its new value. The window
// updates its outputs inside the release handler, so the handler's duration is that time (the
// repaint that follows is the toolkit's and is not counted).
#include "window/frm_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvell::FrmSettings window;
    window.show();
    QApplication::processEvents();
    auto* entry = window.findChild<QLineEdit*>(QStringLiteral("txtDivideByN"));
    entry->setFocus();

    // CI's short run asks for fewer keys (KEYS), its figures not judged.
    constexpr int kKeys = 5000;
    const int keys =
        qEnvironmentVariableIntValue("KEYS") > 0 ? qEnvironmentVariableIntValue("KEYS") : kKeys;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(keys));
    for (int i = 0; i < keys; ++i) {
        // Keep four digits in the entry so that every key gives a new, accepted N.
        entry->setText(QString::number(100 + i % 900));
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + i % 10);
        const QString text = QString::number(i % 10);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(entry, &press);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(entry, &release);
        micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        if (i % 100 == 0) {
            QApplication::processEvents();
        }
    }
    std::sort(micros.begin(), micros.end());
    std::printf(
        "keystroke to updated window over %d keys: median %.1f us, 95th percentile %.1f us\n", keys,
        micros[micros.size() / 2], micros[micros.size() * 95 / 100]);
    return 0;
}

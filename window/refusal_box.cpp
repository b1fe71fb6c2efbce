/*
 * On Wayland, closing takes two steps: done() stores the result and requests an update, and
 * eventFilter() completes the close when that request arrives.
 */
#include "refusal_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace corvell {

namespace {

bool framesComeFromCompositor() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

RefusalBox::RefusalBox(const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent) {
    // Otherwise Qt could detect markup in the text and render it.
    setTextFormat(Qt::PlainText);
}

void RefusalBox::done(int result) {
    if (answer) {
        return; // already closing
    }
    QWindow* window = windowHandle();
    // An unexposed window may get no update request, so waiting could leave the box open.
    if (!framesComeFromCompositor() || window == nullptr || !window->isExposed()) {
        QMessageBox::done(result);
        return;
    }
    // Whatever the answer left to draw goes out now, as one last frame; after it nothing can.
    answer = result;
    repaint();
    // Must follow repaint(), which draws nothing once updates are disabled.
    setUpdatesEnabled(false);
    window->installEventFilter(this);
    window->requestUpdate();
}

bool RefusalBox::eventFilter(QObject* watched, QEvent* event) {
    if (answer && watched == windowHandle() && event->type() == QEvent::UpdateRequest) {
        watched->removeEventFilter(this);
        // Calls the base directly, because this class's done() returns early while answer is set.
        QMessageBox::done(*answer);
        return true;
    }
    return QMessageBox::eventFilter(watched, event);
}

} // namespace corvell

#pragma once

#include <QGuiApplication>

namespace corvell {

// Whether the window runs natively on Wayland, where the compositor, not the program, places
// windows, and where Qt hides a window by destroying its surface.
inline bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace corvell

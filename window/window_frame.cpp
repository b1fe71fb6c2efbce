#include "window/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <xcb/xcb.h>

namespace corvell {
namespace {

// The Motif window manager hints: which fields are set, the functions the window manager may
// offer, the decorations it may draw.
enum MotifFlag : std::uint32_t { kFunctions = 1, kDecorations = 2 };
enum MotifFunction : std::uint32_t { kMove = 4, kClose = 32 };
enum MotifDecoration : std::uint32_t { kBorder = 2, kTitle = 8, kMenu = 16 };

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT(*-no-malloc,*-owning-memory)
};

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The connection to the X server; none elsewhere, and none on Qt's offscreen platform, which
// answers as X11 too.
xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Qt writes these hints itself, but any function it lists comes with resizing, which the window's
// fixed size does not allow; so they are written again once the native window exists.
void offerOnlyMoveAndClose(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t hintsAtom = atomNamed(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) {
        return;
    }
    // Flags, functions, decorations, input mode, status.
    const std::array<std::uint32_t, 5> hints{kFunctions | kDecorations, kMove | kClose,
                                             kBorder | kTitle | kMenu, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), hintsAtom, hintsAtom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
}

// Some window managers offer full screen to every window whatever its hints say (openbox does);
// a window of fixed size would only sit in a corner of the screen, so it goes back at once.
class ShrinksBack : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            const Qt::WindowStates grown =
                window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
            if (grown != Qt::WindowNoState) {
                window->setWindowState(window->windowState() & ~grown);
            }
        }
        return false;
    }
};

// The frame's margins as the window manager last wrote them: left, right, top and bottom, in the
// screen's pixels; nothing before it has framed the window.
std::optional<QMargins> framedBy(const QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), extents,
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const std::span<const std::uint32_t, 4> side(
        static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())), 4);
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t pixels) { return qRound(pixels / ratio); };
    return QMargins(logical(side[0]), logical(side[2]), logical(side[1]), logical(side[3]));
}

} // namespace

void keepFrameFixed(QWidget* window) {
    offerOnlyMoveAndClose(window);
    window->installEventFilter(new ShrinksBack(window));
}

QMargins frameMargins(const QWidget* window) {
    if (const std::optional<QMargins> margins = framedBy(window)) {
        return *margins;
    }
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace corvell

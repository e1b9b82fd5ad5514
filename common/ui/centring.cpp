// Centring a top-level window, frame and all, before it is first shown.
//
// The window manager's frame is known only once the window is mapped, and
// moving it then makes it jump. A window manager that follows the desktop
// conventions tells the frame's size ahead: asked with the client message
// _NET_REQUEST_FRAME_EXTENTS, it sets _NET_FRAME_EXTENTS on the window that
// is not mapped yet. Without such a manager (or without X) the frame is
// taken as none, which is right where there is no manager at all.
//
// Elsewhere than on Linux (Windows) nothing is asked: the frame is taken as
// none, and the window's client area is what is centred.
#include <QCursor>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include "program.h"

#ifdef CALC_FRAME_FROM_X
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstring>
#include <memory>
#endif

namespace calc {
namespace {

#ifdef CALC_FRAME_FROM_X

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the window manager lists `atom` among what it supports.
bool Supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom) {
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == atom) return true;
    }
    return false;
}

// The frame the window manager will put around `window`: left, right, top,
// bottom, as _NET_FRAME_EXTENTS holds them.
QMargins FrameAhead(QWidget* window) {
    // Only on the xcb platform: others (offscreen among them) may offer an X
    // connection of their own that has no window manager behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    xcb_connection_t* c = x11->connection();
    if (!c) return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!screen || !Supported(c, screen->root, request)) return {};

    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);

    // The answer is a property on our own window; a manager that supports the
    // request answers within a few milliseconds.
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 200) {
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        }
        QThread::msleep(2);
    }
    return {};
}
#else
QMargins FrameAhead(QWidget*) {
    return {};
}
#endif

}  // namespace

QMargins WindowFrameAhead(QWidget* window, const QScreen* screen) {
    // Device-independent pixels: the frame extents are device pixels.
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QMargins device = FrameAhead(window);
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio),
                    qRound(device.right() / ratio), qRound(device.bottom() / ratio));
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = window->screen();
    if (!screen) return;
    const QMargins frame = WindowFrameAhead(window, screen);
    const QSize outer = window->size().grownBy(frame);
    const QRect available = screen->availableGeometry();
    const QPoint frameCorner(available.left() + (available.width() - outer.width()) / 2,
                             available.top() + (available.height() - outer.height()) / 2);
    // Before the first showing, move() places the client area (Qt asks the
    // manager to keep it where it is put, and to build the frame around it).
    window->move(frameCorner + QPoint(frame.left(), frame.top()));
}

}  // namespace calc

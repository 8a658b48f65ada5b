// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CWindowPlacement.h"

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "app/CMachineView.h"

Q_LOGGING_CATEGORY(windowLog, "kavrim.window", QtWarningMsg)

namespace {

unsigned int InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : static_cast<unsigned int>(XCB_ATOM_NONE);
}

}  // namespace

CWindowPlacement::CWindowPlacement(QWidget& window, CMachineView& view)
    : QObject(&window),
      window(window),
      view(view),
      // A Wayland compositor places its windows; a client cannot.
      placesItself(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    window.installEventFilter(this);
    // The frame's arrival moves nothing in the window on X11: only the property says it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        frameExtents = InternAtom(x11->connection(), "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

CWindowPlacement::~CWindowPlacement()
{
    if (frameExtents != XCB_ATOM_NONE) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void CWindowPlacement::HoldAt(QPoint clientTopLeft)
{
    if (!placesItself) return;
    hold = clientTopLeft;
    qCInfo(windowLog, "held at %d,%d", clientTopLeft.x(), clientTopLeft.y());
    Report();
}

bool CWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &window && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                               type == QEvent::WindowStateChange || type == QEvent::ScreenChangeInternal)) {
        Report();
    }
    return QObject::eventFilter(watched, event);
}

bool CWindowPlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType == "xcb_generic_event_t" && ReportsFrameOf(message)) Report();
    return false;
}

bool CWindowPlacement::ReportsFrameOf(void* message) const
{
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    return change->atom == frameExtents && window.testAttribute(Qt::WA_WState_Created) &&
           change->window == window.internalWinId();
}

void CWindowPlacement::Report()
{
    if (placing) return;
    placing = true;
    // Queued: Qt takes the report in (the frame margins it reads anew) before the window is placed.
    QTimer::singleShot(0, this, [this]() {
        placing = false;
        Place();
    });
}

void CWindowPlacement::Place()
{
    const QWindow* handle = window.windowHandle();
    qCDebug(windowLog, "reported: client area at %d,%d, %s", window.geometry().x(), window.geometry().y(),
            view.Framed() ? "framed" : "not framed");
    if (!window.isVisible() || !handle || view.FullScreen() || (handle->windowStates() & Qt::WindowFullScreen)) return;
    if (hold) {
        // Moved only once the window manager has framed it again: asked before, while it takes
        // the window out of full screen, it may place it anew after.
        if (!view.Framed()) return;
        if (window.geometry().topLeft() != *hold) {
            window.windowHandle()->setPosition(*hold);
            return;
        }
        qCInfo(windowLog, "back at %d,%d, framed", hold->x(), hold->y());
        hold.reset();
    }
    // Until the frame is there the window's outer size is unknown: the next report places it.
    if (!view.Framed()) return;
    if (!view.AtChosenScale()) {
        qCInfo(windowLog, "not the size chosen, with its frame on its screen: fitted again");
        emit NotAtChosenSize();
        return;
    }
    if (placesItself) view.KeepOnScreen();
}

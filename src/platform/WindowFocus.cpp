#include "platform/WindowFocus.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

#if QT_CONFIG(xcb)
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t w) {
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    const xcb_window_t root = r ? r->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    std::free(r);
    return root;
}

// A window manager takes activation messages when it lists them among the
// hints it supports on the root window.
bool managerActivates(xcb_connection_t* c, xcb_window_t root, xcb_atom_t activeWindow) {
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    if (!r)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    const auto* end = atoms + xcb_get_property_value_length(r) / sizeof(xcb_atom_t);
    const bool listed = std::find(atoms, end, activeWindow) != end;
    std::free(r);
    return listed;
}

// Asks the window manager to activate `window`, as Qt does for a window that
// is none of the focused window's owners. False when no manager takes it.
bool askManager(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const auto target = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t activeWindow = atom(c, "_NET_ACTIVE_WINDOW");
    const xcb_window_t root = rootOf(c, target);
    if (activeWindow == XCB_ATOM_NONE || root == XCB_WINDOW_NONE ||
        !managerActivates(c, root, activeWindow))
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target;
    event.type = activeWindow;
    event.data.data32[0] = 1; // asked by the application
    event.data.data32[1] = XCB_CURRENT_TIME;
    const QWindow* focused = QGuiApplication::focusWindow();
    event.data.data32[2] = focused ? static_cast<uint32_t>(focused->winId()) : 0;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    return true;
}
#else
bool askManager(QWidget*) {
    return false;
}
#endif

} // namespace

void activateWindowOf(QWidget* window) {
    window = window->window();
    window->raise();
    if (!window->isVisible() || !askManager(window))
        window->activateWindow();
}

void focusField(QWidget* field) {
    // The window's focus control; it has the keyboard focus once the window is active.
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

void focusInWindow(QWidget* field) {
    focusField(field);
    activateWindowOf(field);
}

} // namespace platform

// FrameWithoutMinimize: the window type that takes the minimize off a frame under Openbox.
#include "FrameWithoutMinimize.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

// An xcb reply, freed with free() as xcb asks.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)),
                                              name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window a property of `window` names (a WINDOW property), or none.
xcb_window_t window_property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, name, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// The name the running window manager gives itself: the root window names a window of the
// manager's (_NET_SUPPORTING_WM_CHECK) that names itself as well while the manager lives, and
// carries the manager's name (_NET_WM_NAME). Empty without a window manager that says so.
QByteArray window_manager_name(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t manager = window_property(connection, root, check);
    if (manager == XCB_WINDOW_NONE || window_property(connection, manager, check) != manager)
        return {};
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, manager,
                                                atom(connection, "_NET_WM_NAME"),
                                                atom(connection, "UTF8_STRING"), 0, 64),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

} // namespace

void KeepFrameWithoutMinimize(QWidget &window)
{
    // The native window as it stands: a window made again (its flags changed while it is being
    // shown) has a new one, which the widget's own id may not name yet.
    const QWindow *handle = window.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isWindow() ||
        !handle || !handle->handle())
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
    if (!tree || window_manager_name(connection, tree->root) != "Openbox")
        return;
    // Openbox takes a dialog or normal type named anywhere in the list before any other, so the
    // toolbar stands alone (Qt names the dialog and normal types after any type it is given).
    const xcb_atom_t type = atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t toolbar = atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    if (type == XCB_ATOM_NONE || toolbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, 1,
                        &toolbar);
    xcb_flush(connection);
}

/*
 * Acts on the display by running one xdotool process for each step, and reads window state back
 * over the xcb connection that Qt already holds. An input call returns once xdotool has exited; a
 * failed run is recorded as a test failure but does not stop the caller. The event loop is not run
 * here, so a test has to process events before it looks for a widget's reaction. Without an X11
 * connection the queries answer with an empty list, zero or false.
 */
#include "XServer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
void Run(const QStringList& arguments)
{
    // execute gives -2 when xdotool cannot be started and -1 when it crashes, so both are reported
    // like its own exit codes.
    const int status = QProcess::execute("xdotool", arguments);
    if (status != 0)
        ADD_FAILURE() << "xdotool " << arguments.join(' ').toStdString() << " failed: " << status;
}

// Null without an application object or on a platform other than X11. The connection stays Qt's,
// so callers must not close it.
xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
} // namespace

namespace xserver
{
void Key(const std::string& keys)
{
    Run({"key", QString::fromStdString(keys)});
}

void MoveTo(QPoint global)
{
    // Waiting for a move to where the pointer already is would wait for ever.
    if (QCursor::pos() == global) return;
    // --sync returns only after the pointer has moved, so a press sent next lands at the new
    // point.
    Run({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
}

void Press(int button)
{
    Run({"mousedown", QString::number(button)});
}

void Release(int button)
{
    Run({"mouseup", QString::number(button)});
}

void KeyDown(const std::string& key)
{
    Run({"keydown", QString::fromStdString(key)});
}

void KeyUp(const std::string& key)
{
    Run({"keyup", QString::fromStdString(key)});
}

void Click(QPoint global, int button)
{
    MoveTo(global);
    Run({"click", QString::number(button)});
}

QRect ScreenRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

std::vector<unsigned long> StackingOrder()
{
    std::vector<unsigned long> order;
    xcb_connection_t* connection = Connection();
    if (!connection) return order;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree) return order;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    // The children lie inside the reply's own memory, so they are copied before it is freed. The
    // server lists them bottom first.
    order.assign(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
    return order;
}

// Compares the top-level windows, so two widgets in one window give false, as does a window that
// is not a direct child of the root.
bool Above(const QWidget* upper, const QWidget* lower)
{
    const std::vector<unsigned long> order = StackingOrder();
    const auto at = [&](const QWidget* widget) {
        return std::find(order.begin(), order.end(), static_cast<unsigned long>(widget->window()->winId()));
    };
    return at(upper) != order.end() && at(lower) != order.end() && at(upper) > at(lower);
}

unsigned long InputFocus()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return 0;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const unsigned long focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}
} // namespace xserver

namespace xserver
{
bool Mapped(const QWidget* widget)
{
    xcb_connection_t* connection = Connection();
    // internalWinId, unlike winId, creates no native window, so the question does not change the
    // widget.
    if (!connection || !widget || !widget->internalWinId()) return false;
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(widget->internalWinId())),
        nullptr);
    // A mapped window with an unmapped ancestor is unviewable to X, and counts as not shown.
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

void DragFromTo(QPoint from, QPoint to)
{
    MoveTo(from);
    Press();
    constexpr int steps = 8;
    // Multiplying before dividing makes the last step land exactly on the end: from (0,0) to
    // (80,40) the stops are (10,5), (20,10) and so on to (80,40).
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + (to - from) * i / steps);
    Release();
}
} // namespace xserver

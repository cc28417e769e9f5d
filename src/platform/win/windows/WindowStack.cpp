#include "platform/win/windows/WindowStack.h"

#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <map>

#if ORIBAST_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace
{
bool TakesInput(const QWidget* widget)
{
    return !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
           !(widget->windowFlags() & Qt::WindowTransparentForInput);
}

// The order the program itself last raised, showed or activated its windows in: a window of the layer
// by its record, anything else (a menu, a tooltip of Qt's own) above them all, as such popups are.
long TrackedOrder(const QWidget* top)
{
    WindowTable& table = WindowTable::Instance();
    const WindowRecord* record = table.FromWidget(top);
    if (!record)
        if (HWND framed = NonClientFrame::Owner(top)) record = table.Find(framed);
    return record ? record->zOrder : LONG_MAX;
}

#if ORIBAST_HAVE_XCB
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
using TreeReply = std::unique_ptr<xcb_query_tree_reply_t, FreeReply>;

TreeReply QueryTree(xcb_connection_t* connection, xcb_window_t window)
{
    return TreeReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
}

// Sorts the widgets as the X server stacks them, topmost first: each by the place of its outermost
// window (the window manager's frame, or the window itself without one) among the root's children.
// False where the program does not run on X.
bool SortByServer(std::vector<QWidget*>& widgets)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || widgets.empty()) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    TreeReply top = QueryTree(connection, root);
    if (!top) return false;
    std::map<xcb_window_t, int> rank;
    const xcb_window_t* children = xcb_query_tree_children(top.get());
    for (int i = 0, n = xcb_query_tree_children_length(top.get()); i < n; ++i)
        rank[children[i]] = i;
    std::map<const QWidget*, int> place;
    for (QWidget* widget : widgets) {
        xcb_window_t window = static_cast<xcb_window_t>(widget->windowHandle()->winId());
        int found = -1;
        // A window manager puts a window into a frame or two of its own.
        for (int depth = 0; depth < 8 && window && found < 0; ++depth) {
            if (auto it = rank.find(window); it != rank.end()) {
                found = it->second;
                break;
            }
            TreeReply up = QueryTree(connection, window);
            window = up && up->parent != root ? up->parent : 0;
        }
        place[widget] = found;
    }
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return place[a] > place[b]; });
    return true;
}

// Where a window manager has placed a window (one the program moved just before it showed, one moved
// by another client), Qt may hear nothing of it and keep the window where it was before. The window is
// put where the X server has it, as every screen point of the program is mapped through it.
void FollowServer(const std::vector<QWidget*>& widgets)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    for (QWidget* widget : widgets) {
        QWindow* native = widget->windowHandle();
        const QPoint known = native->geometry().topLeft();
        using Reply = std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply>;
        const Reply origin(xcb_translate_coordinates_reply(
            connection,
            xcb_translate_coordinates(connection, static_cast<xcb_window_t>(native->winId()), root, 0, 0),
            nullptr));
        if (!origin) continue;
        const QPoint placed(origin->dst_x, origin->dst_y);
        if (placed != known) native->setPosition(placed);
    }
}
#endif
} // namespace

std::vector<QWidget*> WindowStack::TopLevels()
{
    std::vector<QWidget*> shown;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !widget->isMinimized() && widget->windowHandle()) shown.push_back(widget);
#if ORIBAST_HAVE_XCB
    FollowServer(shown);
    if (SortByServer(shown)) return shown;
#endif
    std::stable_sort(shown.begin(), shown.end(),
                     [](const QWidget* a, const QWidget* b) { return TrackedOrder(a) > TrackedOrder(b); });
    return shown;
}

QWidget* WindowStack::TopLevelAt(QPoint screen)
{
    for (QWidget* top : TopLevels())
        if (TakesInput(top) && QRect(top->mapToGlobal(QPoint(0, 0)), top->size()).contains(screen))
            return top;
    return nullptr;
}

#pragma once

#include "platform/win/base/WinTypes.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class WindowClassRecord;

// What the layer keeps of one window: its class, procedure, extra bytes, attributes, the widget that
// shows it, and its backing image with the update region.
class WindowRecord {
public:
    HWND handle = nullptr;
    std::shared_ptr<const WindowClassRecord> windowClass;
    WNDPROC proc = nullptr;
    std::vector<unsigned char> extra;
    LONG_PTR userData = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    HWND parent = nullptr;
    HINSTANCE instance = nullptr;
    std::string text;
    HFONT font = nullptr;
    QPointer<QWidget> widget;
    // Around the client widget when the window has a border, an edge or scroll bars of its own.
    QPointer<QWidget> frame;
    // False for windows shown by a Qt control that paints itself (scroll bars), and for see-through
    // windows.
    bool ownImage = true;
    // A child made WS_EX_TRANSPARENT: it has no pixels of its own, shows what lies under it, and what is
    // drawn on it lands on its parent's image, within its own area.
    bool seeThrough = false;
    QImage backing;
    QRegion update;
    bool erase = false;
    SCROLLINFO bars[2]{};
    QSize sentSize{-1, -1};
    // Where the client's top-left was last announced with WM_MOVE.
    std::optional<QPoint> sentPosition;
    bool destroying = false;
    long zOrder = 0;
    // The place among its siblings (creation order until SetWindowPos moves it): the tab order.
    long siblingOrder = 0;
};

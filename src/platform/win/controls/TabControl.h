#pragma once

#include "platform/win/base/WinTypes.h"

class QTabBar;
class QWidget;

// The tab control ("SysTabControl32"): a row of tabs over a framed display area that holds the pages
// (sibling windows the owner shows and hides). A tab chosen by the user asks the parent first
// (TCN_SELCHANGING, which may refuse it) and then tells it (TCN_SELCHANGE).
class TabControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static constexpr LRESULT notHandled = static_cast<LRESULT>(0x7FFFFFFF);
    static LRESULT Handle(QTabBar* bar, UINT message, WPARAM wParam, LPARAM lParam);
};

#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/CustomDraw.h"

class CToolBarEx;

// One paint of a tool bar told to the window that was the bar's parent at creation, through the custom-draw
// notifications: the answer to the paint's start decides whether the buttons and the paint's end are
// announced, a button's answer whether the bar draws it and whether its end is announced.
class ToolBarCustomDraw
{
public:
    ToolBarCustomDraw(HDC dc, const CToolBarEx& bar);

    void PrePaint(const RECT& rect);
    // True when the owner draws the button itself.
    bool ItemPrePaint(const RECT& rect, UINT id, bool enabled, bool pushed);
    void ItemPostPaint();
    void PostPaint();

private:
    LRESULT Send(DWORD stage, const RECT& rect, UINT id, UINT state) const;

    HDC dc_;
    HWND bar_;
    UINT_PTR barId_;
    HWND receiver_;
    RECT paintRect_{};
    LRESULT paintAnswer_ = CDRF_DODEFAULT;
    RECT itemRect_{};
    UINT itemId_ = 0;
    UINT itemState_ = 0;
    LRESULT itemAnswer_ = CDRF_DODEFAULT;
};

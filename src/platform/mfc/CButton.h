#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/controls/OwnerDraw.h"

// A "BUTTON" control object. An owner-drawn button (BS_OWNERDRAW) draws itself in DrawItem, which
// the parent hands back to it.
class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check) const;
    UINT GetState() const;
    void SetState(BOOL highlight) const;
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) const;

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

#pragma once

#include "platform/mfc/CButton.h"

// The "<" and ">" buttons of the month calendar: push buttons drawn by the program that report where
// the focus goes to the calendar and hand the focus back to it after a click.
class CYMDButton : public CButton
{
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

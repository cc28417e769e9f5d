/*
 * Declares a thin wrapper that keeps no state of its own; range and position live in the control.
 */
#pragma once

#include "platform/mfc/CWnd.h"

// A progress bar control object.
class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    int SetPos(int position);
    int GetPos() const;
    int StepIt();
};

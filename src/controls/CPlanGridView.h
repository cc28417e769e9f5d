#pragma once

#include "controls/PlanViewImpl.h"
#include "platform/mfc/CCtrlView.h"

// The view over a plan grid used by the panes of the main window: its window is a "PLANGRID" window
// (child, visible, border, scroll bars, horizontal and vertical lines) whose messages pass through the
// view's message map first.
class CPlanGridView : public CCtrlView, public PlanViewImpl<CPlanGridView>, public virtual IPlanGrid
{
    DECLARE_DYNAMIC(CPlanGridView)
public:
    static constexpr DWORD defaultStyle = 0x50b00003;
    CPlanGridView();
    // The framework's first update, then InitGrid.
    void OnInitialUpdate() override;

protected:
    // Where a concrete view sets the grid style, applies its saved sizes and joins the linked grids.
    virtual void InitGrid() {}

    DECLARE_MESSAGE_MAP()
};

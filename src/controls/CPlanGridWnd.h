#pragma once

#include "controls/PlanViewImpl.h"
#include "platform/mfc/CWnd.h"

// A plain child window over a plan grid, used by the template and print-template windows; its
// messages pass through its message map before the grid's own procedure.
class CPlanGridWnd : public CWnd, public PlanViewImpl<CPlanGridWnd>, public virtual IPlanGrid
{
public:
    static constexpr UINT controlId = 22;
    // Whatever class the creation names, the window is a "PLANGRID" window.
    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    // Creates the window hidden, with a client edge and size zero, as child 22 of the parent; then
    // InitGrid, then shows it.
    BOOL CreateInParent(CWnd* parent);

protected:
    virtual void InitGrid() = 0;

    DECLARE_MESSAGE_MAP()
};

// Registers "PROJECTTEMPLATEWINDOW" once at start-up: a class of no window of its own.
BOOL RegisterProjectTemplateWindowClass();

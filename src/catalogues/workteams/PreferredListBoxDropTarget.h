#pragma once

#include "catalogues/CursorToolTipDropTarget.h"

class PreferredListBox;

// Takes employees (drag kind 8) onto the preferred-employee list, unless the list shows the
// employee already; the name follows the cursor in a tooltip, also while the drop is refused.
class PreferredListBoxDropTarget : public CursorToolTipDropTarget
{
public:
    static constexpr int EmployeeKind = 8;

    explicit PreferredListBoxDropTarget(PreferredListBox* list) : list_(list) {}

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    PreferredListBox* list_; // the owner
};

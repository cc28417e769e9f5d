#pragma once

#include "core/SimpleString.h"
#include "dragdrop/ZQDropTarget.h"

class PreferredListBox;

// Takes employees (drag kind 8) onto the preferred-employee list, unless the list shows the
// employee already; the name follows the cursor in a tooltip, also while the drop is refused.
class PreferredListBoxDropTarget : public ZQDropTarget
{
public:
    static constexpr int EmployeeKind = 8;

    explicit PreferredListBoxDropTarget(PreferredListBox* list) : list_(list) {}
    ~PreferredListBoxDropTarget() override;

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    void DragLeave(CWnd* window) override;
    int DragOver(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    PreferredListBox* list_; // the owner
    SimpleString tooltip_;
    int armed_ = 0;
    int accept_ = 0;
};

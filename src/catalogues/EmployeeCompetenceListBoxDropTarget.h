#pragma once

#include "core/SimpleString.h"
#include "dragdrop/ZQDropTarget.h"

class EmployeeCompetenceListBox;

// Takes competences (drag kind 7) onto the employee's list: from the list itself (a move) always,
// from elsewhere only when the list does not show the competence yet. The competence's text
// follows the cursor in a tooltip, also while the drop is refused.
class EmployeeCompetenceListBoxDropTarget : public ZQDropTarget
{
public:
    static constexpr int CompetenceKind = 7;

    explicit EmployeeCompetenceListBoxDropTarget(EmployeeCompetenceListBox* list) : list_(list) {}
    ~EmployeeCompetenceListBoxDropTarget() override;

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    void DragLeave(CWnd* window) override;
    int DragOver(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    EmployeeCompetenceListBox* list_; // the owner
    SimpleString tooltip_;
    int shown_ = 0;
    int accept_ = 0;
};

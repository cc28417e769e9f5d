#pragma once

#include "catalogues/CursorToolTipDropTarget.h"

class EmployeeCompetenceListBox;

// Takes competences (drag kind 7) onto the employee's list: from the list itself (a move) always,
// from elsewhere only when the list does not show the competence yet. The competence's text
// follows the cursor in a tooltip, also while the drop is refused.
class EmployeeCompetenceListBoxDropTarget : public CursorToolTipDropTarget
{
public:
    static constexpr int CompetenceKind = 7;

    explicit EmployeeCompetenceListBoxDropTarget(EmployeeCompetenceListBox* list) : list_(list) {}

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    EmployeeCompetenceListBox* list_; // the owner
};

#pragma once

#include "catalogues/CursorToolTipDropTarget.h"

class WorkTeamCompetenceListBox;

// Takes competences (drag kind 7) and requirement rows (kind 300) onto the work team's competence
// list; the dragged item's text follows the cursor in a tooltip.
class WorkTeamCompetenceListBoxDropTarget : public CursorToolTipDropTarget
{
public:
    static constexpr int CompetenceKind = 7;
    static constexpr int RequirementKind = 300;

    explicit WorkTeamCompetenceListBoxDropTarget(WorkTeamCompetenceListBox* list) : list_(list) {}

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    WorkTeamCompetenceListBox* list_; // the owner
};

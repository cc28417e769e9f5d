#pragma once

#include "core/SimpleString.h"
#include "dragdrop/ZQDropTarget.h"

class WorkTeamCompetenceListBox;

// Takes competences (drag kind 7) and requirement rows (kind 300) onto the work team's competence
// list; the dragged item's text follows the cursor in a tooltip.
class WorkTeamCompetenceListBoxDropTarget : public ZQDropTarget
{
public:
    static constexpr int CompetenceKind = 7;
    static constexpr int RequirementKind = 300;

    explicit WorkTeamCompetenceListBoxDropTarget(WorkTeamCompetenceListBox* list) : list_(list) {}
    ~WorkTeamCompetenceListBoxDropTarget() override;

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    void DragLeave(CWnd* window) override;
    int DragOver(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    WorkTeamCompetenceListBox* list_; // the owner
    SimpleString tooltip_;
    int armed_ = 0;
    int accept_ = 0;
};

#pragma once

#include "core/framework/SimpleString.h"
#include "dialogs/CompetenceListDropTarget.h"
#include "dragdrop/ZQDropTarget.h"

// Takes competences (drag kind 7) and requirement rows (kind 300) dropped on a requirements list,
// showing what is dragged in a tooltip at the cursor.
class ProjectActivityCompetenceListBoxDropTarget : public ZQDropTarget, public CompetenceListDropTarget
{
public:
    static constexpr int CompetenceKind = 7;
    static constexpr int RequirementKind = 300;

    ProjectActivityCompetenceListBoxDropTarget() = default;
    ~ProjectActivityCompetenceListBoxDropTarget() override;

    void RegisterFor(ProjectActivityCompetenceListBox& box) override;
    void UnregisterFromBox() override;

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    void DragLeave(CWnd* window) override;
    int DragOver(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    ProjectActivityCompetenceListBox* box_ = nullptr; // not owned
    SimpleString tooltip_;
    int inside_ = 0;
    int accepted_ = 0;
};

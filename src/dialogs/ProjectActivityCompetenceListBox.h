#pragma once

#include "controls/ObjectListBox.h"
#include "dialogs/CompetenceListDropTarget.h"
#include "dialogs/PACompetenceRequirementHandle.h"
#include "dialogs/RequirementEditorBase.h"

#include <memory>

class Qualification;

// The requirements of the dialog, one row per handle, where competences are dropped: a dropped
// competence becomes a new row at the drop point and a new handle at the end of the list.
class ProjectActivityCompetenceListBox : public ObjectListBox<PACompetenceRequirementHandle>
{
public:
    static constexpr int ControlId = 1646;

    // Told of every drop.
    class OnDroppedAction
    {
    public:
        virtual ~OnDroppedAction() = default;
        virtual void Dropped() = 0;
    };

    ProjectActivityCompetenceListBox(CWnd* owner, RequirementEditorBase::HandleList* handles,
                                     std::unique_ptr<OnDroppedAction> action);
    ~ProjectActivityCompetenceListBox() override;

    void SetDropTarget(std::unique_ptr<CompetenceListDropTarget> target) { target_ = std::move(target); }
    void RegisterDropTarget();
    void OnBeforeDestroy() override;
    void Fill();

    // The row a drop at y (client coordinates) lands before; the row count below the last row.
    int InsertionRow(int y);
    void DropCompetence(Qualification* competence, int y);
    // A row dragged from elsewhere is shown at the drop point; the handle list stays.
    void DropHandle(PACompetenceRequirementHandle* handle, int y);

private:
    RequirementEditorBase::HandleList* handles_; // the editor's
    std::unique_ptr<CompetenceListDropTarget> target_;
    std::unique_ptr<OnDroppedAction> action_;
};

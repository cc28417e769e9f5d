#pragma once

#include "catalogues/workteams/CompetenceRequirementHandle.h"
#include "catalogues/workteams/WorkTeamCompetenceListBoxDropTarget.h"
#include "controls/ObjectListBox.h"

#include <memory>
#include <vector>

class Qualification;

// The work team's competence requirements, one row per handle. Competences dropped from the
// catalogue become new requirement rows at the drop point. The box owns its handles, kept in the
// order they were made, which is the order they are applied in.
class WorkTeamCompetenceListBox : public ObjectListBox<CompetenceRequirementHandle>
{
public:
    static constexpr int ControlId = 1646;

    // Told of every drop, and asked which work team new rows are made for.
    class OnDroppedAction
    {
    public:
        virtual ~OnDroppedAction() = default;
        virtual void Dropped() = 0;
        virtual TaskType* GetTaskType() = 0;
    };

    WorkTeamCompetenceListBox(CWnd* owner, std::unique_ptr<OnDroppedAction> action);
    ~WorkTeamCompetenceListBox() override;

    // Once the list's window exists.
    void RegisterDropTarget();
    void OnBeforeDestroy() override;

    // Empties the rows and the handles, then makes one handle and row per requirement of the team.
    void Load(TaskType* team);
    // A new requirement row for the competence before the row at index (the row count appends).
    void InsertCompetence(int index, Qualification* competence);
    // A row for a handle that another list owns.
    void InsertHandle(int index, CompetenceRequirementHandle* handle);
    void Changed();
    const std::vector<std::unique_ptr<CompetenceRequirementHandle>>& GetHandles() const { return handles_; }

private:
    WorkTeamCompetenceListBoxDropTarget target_;
    std::unique_ptr<OnDroppedAction> action_;
    std::vector<std::unique_ptr<CompetenceRequirementHandle>> handles_;
};

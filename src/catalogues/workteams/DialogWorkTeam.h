#pragma once

#include "catalogues/CatalogueEditorDialog.h"

class CompetencePage;
class EmployeePage;
class Qualification;
class TaskType;
class TaskTypeDataExchange;
class WorkTeamDirtyEvent;

// "Work Team": the name and abbreviation of one work team, with its competence requirements and
// preferred employees on the pages "Competences" and "Preferred employees". Apply and OK write the
// work team to the database at once; a write that fails is told and leaves the work team as it
// was and the editor with the edits. After a stored Apply the pages show the stored work team.
class DialogWorkTeam : public CatalogueEditorDialog
{
public:
    static constexpr UINT TemplateId = 370;
    static constexpr int AbbreviationId = ShortNameId;

    DialogWorkTeam();
    ~DialogWorkTeam() override;

    void LoadTaskType();
    // 1 when the work team was checked and stored.
    int ApplyChanges();

    void OnWorkTeamDirty(WorkTeamDirtyEvent*);

    TaskType* GetTaskType() const { return team_; }
    int IsDirty() const { return modified_; }
    int IsAccepted() const { return saved_; }
    CompetencePage& GetCompetencePage() { return *competences_; }
    EmployeePage& GetEmployeePage() { return *employees_; }
    // 1 when a row still listed holds the competence, applied or not.
    int HoldsCompetence(const Qualification* competence) const;

protected:
    bool HasEntry() const override { return team_ != nullptr; }
    void LoadEntry() override { LoadTaskType(); }
    int StoreEntry() override { return ApplyChanges(); }

    TaskType* team_ = nullptr; // not owned

private:
    CompetencePage* competences_;          // the sheet's
    EmployeePage* employees_;              // the sheet's
    TaskTypeDataExchange* competencePage_; // competences_
    TaskTypeDataExchange* employeePage_;   // employees_
};

#pragma once

#include "core/EventSubscriber.h"
#include "platform/mfc/CDialog.h"

#include <memory>
#include <string>

class CompetencePage;
class EmployeePage;
class PropertyPageSheet;
class Qualification;
class TaskType;
class TaskTypeDataExchange;
class WorkTeamDirtyEvent;

// "Work Team": the name and abbreviation of one work team, with its competence requirements and
// preferred employees on the pages "Competences" and "Preferred employees". Apply and OK write the
// work team to the database at once; a write that fails is told and leaves the work team as it
// was and the editor with the edits. After a stored Apply the pages show the stored work team.
class DialogWorkTeam : public CDialog, public EventSubscriber
{
public:
    static constexpr UINT TemplateId = 370;
    static constexpr int NameId = 1018;
    static constexpr int AbbreviationId = 1019;
    static constexpr int PlaceholderId = 1021;
    static constexpr int ApplyId = 1121;
    static constexpr int HelpId = 57670;
    static constexpr int TextLimit = 50;

    DialogWorkTeam();
    ~DialogWorkTeam() override;

    BOOL OnInitDialog() override;
    void LoadTaskType();
    // 1 when the work team was checked and stored.
    int ApplyChanges();
    void UpdateButtons();

    void OnOK() override;
    void OnCancel() override;
    void OnWorkTeamDirty(WorkTeamDirtyEvent*);

    TaskType* GetTaskType() const { return team_; }
    int IsDirty() const { return dirty_; }
    int IsAccepted() const { return accepted_; }
    PropertyPageSheet& GetSheet() { return *sheet_; }
    CompetencePage& GetCompetencePage() { return *competences_; }
    EmployeePage& GetEmployeePage() { return *employees_; }
    // 1 when a row still listed holds the competence, applied or not.
    int HoldsCompetence(const Qualification* competence) const;
    // The help topic of the active page.
    int HelpTopic() const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnEdited();
    void OnApply();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

    void Close();

    TaskType* team_ = nullptr; // not owned
    int dirty_ = 0;
    int accepted_ = 0;

private:
    std::unique_ptr<PropertyPageSheet> sheet_;
    CompetencePage* competences_;          // the sheet's
    EmployeePage* employees_;              // the sheet's
    TaskTypeDataExchange* competencePage_; // competences_
    TaskTypeDataExchange* employeePage_;   // employees_
    std::string name_;
    std::string abbreviation_;
    int valid_ = 1;
    int exchanging_ = 0;
};

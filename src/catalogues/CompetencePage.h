#pragma once

#include "catalogues/TaskTypeDataExchange.h"
#include "catalogues/WorkTeamCompetenceListBox.h"
#include "platform/mfc/CPropertyPage.h"

class Qualification;

// The work-team editor's page "Competences": one row per competence requirement of the work team.
// A competence dragged in from the competence catalogue becomes a new requirement; "Remove" takes
// a requirement out. Apply puts the rows into the work team in memory; the editor writes it.
class CompetencePage : public CPropertyPage, public TaskTypeDataExchange
{
public:
    static constexpr UINT TemplateId = 376;
    static constexpr UINT CaptionId = 237;
    static constexpr int ListId = WorkTeamCompetenceListBox::ControlId;
    static constexpr int RemoveId = 1648;
    static constexpr int CatalogueId = 1681;

    CompetencePage();
    ~CompetencePage() override;

    void SetTaskType(TaskType* team) override;
    void Apply() override;
    CPropertyPage* GetPage() override { return this; }

    BOOL OnInitDialog() override;
    // After a drop or "Remove".
    void ListChanged();
    TaskType* GetTaskType() const { return team_; }
    WorkTeamCompetenceListBox& GetList() { return list_; }
    // 1 when a row still listed names the competence, applied or not.
    int HoldsCompetence(const Qualification* competence) const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSelectionChanged() { UpdateRemove(); }
    void OnRemove();
    void OnOpenCatalogue();
    DECLARE_MESSAGE_MAP()

private:
    void Load();
    void UpdateRemove();

    WorkTeamCompetenceListBox list_;
    TaskType* team_ = nullptr; // not owned
    int initialised_ = 0;
};

#pragma once

#include "catalogues/CatalogueListPage.h"
#include "catalogues/workteams/TaskTypeDataExchange.h"
#include "catalogues/workteams/WorkTeamCompetenceListBox.h"

class Qualification;

// The work-team editor's page "Competences": one row per competence requirement of the work team.
// A competence dragged in from the competence catalogue becomes a new requirement; "Remove" takes
// a requirement out. Apply puts the rows into the work team in memory; the editor writes it.
class CompetencePage
    : public CatalogueListPage<WorkTeamCompetenceListBox, CompetenceRequirementHandle, TaskType>,
      public TaskTypeDataExchange
{
public:
    static constexpr UINT TemplateId = 376;
    static constexpr UINT CaptionId = 237;
    static constexpr int RemoveId = 1648;
    static constexpr int CatalogueId = 1681;

    CompetencePage();
    ~CompetencePage() override;

    void SetTaskType(TaskType* team) override;
    void Apply() override;
    CPropertyPage* GetPage() override { return this; }

    TaskType* GetTaskType() const { return GetSubject(); }
    // 1 when a row still listed names the competence, applied or not.
    int HoldsCompetence(const Qualification* competence) const;

protected:
    void Fill() override;
    void PublishDirty() override;
    void Removed(CompetenceRequirementHandle* handle) override;
    void OnOpenCatalogue();
    DECLARE_MESSAGE_MAP()
};

#pragma once

#include "catalogues/CatalogueListPage.h"
#include "catalogues/workteams/PreferredListBox.h"
#include "catalogues/workteams/TaskTypeDataExchange.h"

// The work-team editor's page "Preferred employees": the work team's members, dragged in from the
// employee catalogue and taken out with "Remove". Apply makes the rows the work team's members in
// row order.
class EmployeePage : public CatalogueListPage<PreferredListBox, Person, TaskType>, public TaskTypeDataExchange
{
public:
    static constexpr UINT TemplateId = 377;
    static constexpr UINT CaptionId = 238;
    static constexpr int RemoveId = 1649;
    static constexpr int CatalogueId = 1651;

    EmployeePage();
    ~EmployeePage() override;

    void SetTaskType(TaskType* team) override;
    void Apply() override;
    CPropertyPage* GetPage() override { return this; }

protected:
    void Fill() override;
    void PublishDirty() override;
    void OnOpenCatalogue();
    DECLARE_MESSAGE_MAP()
};

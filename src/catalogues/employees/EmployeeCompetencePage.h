#pragma once

#include "catalogues/CatalogueListPage.h"
#include "catalogues/employees/EmployeeCompetenceListBox.h"
#include "catalogues/employees/EmployeeDataExchange.h"

// The employee editor's page "Competences": the employee's competences in priority order, added by
// dragging them from the competence catalogue, reordered by dragging them within the list and
// taken out with "Remove" or by dragging them onto another list.
class EmployeeCompetencePage : public CatalogueListPage<EmployeeCompetenceListBox, Qualification, Person>,
                               public EmployeeDataExchange
{
public:
    static constexpr UINT TemplateId = 379;
    static constexpr UINT CaptionId = 237;
    static constexpr int CatalogueId = 1681;
    static constexpr int RemoveId = 1648;

    EmployeeCompetencePage();
    ~EmployeeCompetencePage() override;

    void SetEmployee(Person* person) override;
    int Store() override;
    CPropertyPage* GetPage() override { return this; }

    int Lists(const Qualification* competence);

protected:
    void Fill() override;
    void PublishDirty() override;
    void OnOpenCatalogue();
    DECLARE_MESSAGE_MAP()
};

#pragma once

#include "catalogues/EmployeeCompetenceListBox.h"
#include "catalogues/EmployeeDataExchange.h"
#include "platform/mfc/CPropertyPage.h"

// The employee editor's page "Competences": the employee's competences in priority order, added by
// dragging them from the competence catalogue, reordered by dragging them within the list and
// taken out with "Remove" or by dragging them onto another list.
class EmployeeCompetencePage : public CPropertyPage, public EmployeeDataExchange
{
public:
    static constexpr UINT TemplateId = 379;
    static constexpr UINT CaptionId = 237;
    static constexpr int ListId = EmployeeCompetenceListBox::ControlId;
    static constexpr int CatalogueId = 1681;
    static constexpr int RemoveId = 1648;

    EmployeeCompetencePage();
    ~EmployeeCompetencePage() override;

    void SetEmployee(Person* person) override;
    int Store() override;
    CPropertyPage* GetPage() override { return this; }

    BOOL OnInitDialog() override;
    // After a drop, a drag out or "Remove".
    void ListChanged();
    EmployeeCompetenceListBox& GetList() { return list_; }
    int Lists(const Qualification* competence);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSelectionChanged() { UpdateRemove(); }
    void OnRemove();
    void OnOpenCatalogue();
    DECLARE_MESSAGE_MAP()

private:
    void Load();
    void UpdateRemove();

    EmployeeCompetenceListBox list_;
    Person* employee_ = nullptr; // not owned
    int initialised_ = 0;
};

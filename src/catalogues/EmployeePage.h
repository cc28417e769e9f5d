#pragma once

#include "catalogues/PreferredListBox.h"
#include "catalogues/TaskTypeDataExchange.h"
#include "platform/mfc/CPropertyPage.h"

// The work-team editor's page "Preferred employees": the work team's members, dragged in from the
// employee catalogue and taken out with "Remove". Apply makes the rows the work team's members in
// row order.
class EmployeePage : public CPropertyPage, public TaskTypeDataExchange
{
public:
    static constexpr UINT TemplateId = 377;
    static constexpr UINT CaptionId = 238;
    static constexpr int ListId = PreferredListBox::ControlId;
    static constexpr int RemoveId = 1649;
    static constexpr int CatalogueId = 1651;

    EmployeePage();
    ~EmployeePage() override;

    void SetTaskType(TaskType* team) override;
    void Apply() override;
    CPropertyPage* GetPage() override { return this; }

    BOOL OnInitDialog() override;
    // After a drop or "Remove".
    void ListChanged();
    PreferredListBox& GetList() { return list_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSelectionChanged() { UpdateRemove(); }
    void OnRemove();
    void OnOpenCatalogue();
    DECLARE_MESSAGE_MAP()

private:
    void Load();
    void UpdateRemove();

    PreferredListBox list_;
    TaskType* team_ = nullptr; // not owned
    int initialised_ = 0;
};

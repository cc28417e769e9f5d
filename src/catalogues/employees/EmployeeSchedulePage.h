#pragma once

#include "catalogues/employees/EmployeeDataExchange.h"
#include "catalogues/employees/EmployeeWorkHourListBox.h"
#include "controls/TimeEditCtrl.h"
#include "platform/mfc/CPropertyPage.h"

// The employee editor's page "Schedule": the employee's work-hour profile with its seven days and
// weekly total. A profile dragged from the schedule catalogue replaces it, "Reset" takes it away.
// The page takes the employee's profile when it is given the employee, so that an employee whose
// "Schedule" tab was never opened keeps its profile.
class EmployeeSchedulePage : public CPropertyPage, public EmployeeDataExchange
{
public:
    static constexpr UINT TemplateId = 380;
    static constexpr UINT CaptionId = 239;
    static constexpr int OpenId = 1653;
    static constexpr int NameId = 1654;
    static constexpr int ListId = EmployeeWorkHourListBox::ControlId;
    static constexpr int TotalId = 1690;
    static constexpr int ResetId = 1677;

    EmployeeSchedulePage();
    ~EmployeeSchedulePage() override;

    void SetEmployee(Person* person) override;
    int Store() override;
    CPropertyPage* GetPage() override { return this; }
    void Stored() override;

    BOOL OnInitDialog() override;
    // After a drop and after "Reset".
    void ProfileChanged();
    EmployeeWorkHourListBox& GetList() { return list_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnReset();
    void OnOpenCatalogue();
    DECLARE_MESSAGE_MAP()

private:
    void ShowProfile();

    EmployeeWorkHourListBox list_;
    TimeEditCtrl total_;
    Person* employee_ = nullptr; // not owned
    int initialised_ = 0;
    int changed_ = 0; // Store gave the employee another profile
};

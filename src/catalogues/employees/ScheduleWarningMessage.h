#pragma once

#include "platform/mfc/CDialog.h"

// "Employee schedule": asks before an employee is stored without a schedule. "Yes" stores the
// check box "Do not display this dialog again" in the setting ShowEmployeeScheduleWarning.
class ScheduleWarningMessage : public CDialog
{
public:
    static constexpr UINT TemplateId = 381;
    static constexpr int DoNotShowId = 1105;

    explicit ScheduleWarningMessage(CWnd* parent = nullptr);
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    int doNotShow_;
};

#pragma once

#include "core/time/Time.h"
#include "dialogs/DateSelector.h"
#include "platform/mfc/CDialog.h"

#include <string>

class PlanID;

// "Edit plan": the title and the first and last day of one plan record. OK starts disabled and
// comes alive with the first change; it writes the record in memory only.
class EditPlanDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 239;
    static constexpr int TitleId = 1063;
    static constexpr int FromId = 1067;
    static constexpr int ToId = 1068;
    static constexpr int HelpId = 57670;

    explicit EditPlanDialog(PlanID& plan, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // A date picked in either date field.
    void OnDateChanged(CYMDSelector*) { OnChange(); }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    PlanID& plan_; // not owned
    std::string title_;
    DateSelector<EditPlanDialog> from_;
    DateSelector<EditPlanDialog> to_;
    Time firstDay_;
    Time lastDay_;
};

// Runs the dialog on the record; 1 when it ended with OK and the record changed, else 0.
int ShowEditPlanDialog(PlanID& plan);

#pragma once

#include "controls/ObjectListBox.h"
#include "controls/TimeEditCtrl.h"
#include "core/framework/ModelForward.h"
#include "core/plan/WorkSheet.h"
#include "core/time/Time.h"
#include "dialogs/DateSelector.h"
#include "dialogs/ObjectComboBox.h"
#include "platform/mfc/CDialog.h"

class ActualPlan;

// "Edit worksheet" (template 328): the hours an employee of the open plan reported for one date,
// fetched with Get, edited row by row and written with Store. A change of employee or date, Get and
// Close ask first while edits are not stored; registrations are stored only when each has an activity.
class EditWorkSheetDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 328;
    static constexpr int DateId = 1149;
    static constexpr int EmployeeId = 1040;
    static constexpr int GetId = 1309;
    static constexpr int NewId = 1008;
    static constexpr int DeleteId = 1009;
    static constexpr int ActivityId = 1422;
    static constexpr int FromId = 1067;
    static constexpr int ToId = 1068;
    static constexpr int TimeId = 1020;
    static constexpr int ListId = 1425;
    static constexpr int TotalFromId = 1426;
    static constexpr int TotalToId = 1427;
    static constexpr int TotalTimeId = 1428;
    static constexpr int StoreId = 1323;
    static constexpr int HelpId = 57670;

    explicit EditWorkSheetDialog(CWnd* parent = nullptr);
    ~EditWorkSheetDialog() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnDateChanged(CYMDSelector* selector);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnEmployeeChanged();
    void OnGet();
    void OnNew();
    void OnDelete();
    void OnSelectSheet();
    void OnActivityChanged();
    void OnFromChanged() { OnTimeEdited(from_, &EditWorkSheetDialog::SetFrom); }
    void OnToChanged() { OnTimeEdited(to_, &EditWorkSheetDialog::SetTo); }
    void OnDurationChanged() { OnTimeEdited(duration_, &EditWorkSheetDialog::SetDuration); }
    void OnStore();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    using Setter = void (EditWorkSheetDialog::*)(WorkSheet&, const TimeSpan&);
    void SetFrom(WorkSheet& sheet, const TimeSpan& time);
    void SetTo(WorkSheet& sheet, const TimeSpan& time);
    void SetDuration(WorkSheet& sheet, const TimeSpan& span);
    void OnTimeEdited(TimeEditCtrl& field, Setter set);

    void FillEmployees();
    void FillActivities();
    void UpdateButtons();
    void ComputeTotals();
    void ShowSheet(const WorkSheet& sheet);
    // Empties the list and its rows after a change of employee or date.
    void Discard();
    // Asks whether to store pending edits: false when the user cancelled or the store was refused.
    bool AskToStore(const char* question);
    bool HasChangedWorkSheets() const;
    bool EveryRegistrationHasAnActivity() const;
    // False, with a message, while a registration has no activity.
    bool Store();
    void SetDefault(int id);
    ActualPlan* Plan() const;

    DateSelector<EditWorkSheetDialog> dateField_;
    ObjectComboBox<Resource> employees_;
    ObjectComboBox<ProjectActivity<Time>> activities_;
    TimeEditCtrl from_;
    TimeEditCtrl to_;
    TimeEditCtrl duration_;
    ObjectListBox<WorkSheet> list_;
    TimeEditCtrl totalFrom_;
    TimeEditCtrl totalTo_;
    TimeEditCtrl totalTime_;
    Time date_;
    WorkSheetList sheets_;
    // The employee and date the registrations were fetched for, restored when a change is cancelled.
    Resource* shownEmployee_ = nullptr;
};

// Runs the dialog over the open plan.
void RunWorkSheetDialog();

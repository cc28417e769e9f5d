#pragma once

#include "core/framework/SimpleString.h"
#include "core/projects/ProgressRecord.h"
#include "core/time/Time.h"
#include "dialogs/DateSelector.h"
#include "platform/mfc/CDialog.h"

class IProgress;

// "Progress" (template 327): the planned and reported figures of an activity for a date, and the
// expected figures the user enters. OK hands the date and the expected figures to the caller's
// record; the dialog itself changes nothing.
class EditProgressDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 327;
    static constexpr int DateId = 1411;
    static constexpr int PlannedBeginId = 1413;
    static constexpr int PlannedEndId = 1432;
    static constexpr int PlannedPercentId = 1415;
    static constexpr int ReportedBeginId = 1434;
    static constexpr int ReportedEndId = 1439;
    static constexpr int ReportedPercentId = 1435;
    static constexpr int ExpectedBeginId = 1414;
    static constexpr int ExpectedEndId = 1433;
    static constexpr int ExpectedPercentId = 1416;
    static constexpr int HelpId = 57670;

    EditProgressDialog(IProgress& progress, ProgressRecord& record, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Only a date chosen in the date field recomputes the figures.
    void OnDateChanged(CYMDSelector* selector);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void Compute();

    DateSelector<EditProgressDialog> dateField_;
    DateSelector<EditProgressDialog> plannedBeginField_;
    DateSelector<EditProgressDialog> plannedEndField_;
    DateSelector<EditProgressDialog> reportedBeginField_;
    DateSelector<EditProgressDialog> reportedEndField_;
    DateSelector<EditProgressDialog> expectedBeginField_;
    DateSelector<EditProgressDialog> expectedEndField_;
    ProgressRecord* record_; // not owned
    Time date_;
    Time expectedBegin_;
    Time expectedEnd_;
    IProgress* progress_; // not owned
    const ProgressRecord* planned_ = nullptr;
    const ProgressRecord* reported_ = nullptr;
    const ProgressRecord* entered_ = nullptr;
    int expectedPercent_ = 0;
    SimpleString caption_;
};

// Runs the dialog over the progress; 1 when it ended with OK and the record holds the entered figures.
int RunProgressDialog(IProgress& progress, ProgressRecord& record);

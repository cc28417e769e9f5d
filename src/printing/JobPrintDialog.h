#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "dialogs/DateSelector.h"
#include "platform/mfc/CDialog.h"

// "Print job describtions" (template 365): the period whose activities get a job description.
// Preview and Print choose [From, the day after To) and close; a period that the open plan's does
// not enclose is refused and the dialog stays open.
class JobPrintDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 365;
    static constexpr int FromId = 1067;
    static constexpr int ToId = 1068;
    static constexpr int PreviewId = 1338;
    static constexpr int PrintId = 1339;
    static constexpr int HelpId = 57670;

    // From the first day of the plan's period to its last.
    explicit JobPrintDialog(const Range<Time>& planPeriod, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // A date chosen in either field is read back at once.
    void OnDateChanged(CYMDSelector* selector);
    // After OK: the period chosen and whether it is to be previewed.
    const Range<Time>& GetChosenPeriod() const { return chosen_; }
    bool IsPreview() const { return preview_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnPreview();
    void OnPrint();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    // Closes with the period when it is inside the plan's; false when it was refused.
    bool Choose(bool preview);

    Range<Time> planPeriod_;
    Time from_;
    Time to_;
    DateSelector<JobPrintDialog> fromSelector_;
    DateSelector<JobPrintDialog> toSelector_;
    Range<Time> chosen_;
    bool preview_ = false;
};

// Runs the dialog over the open plan and hands the job for the chosen period to the activity plan
// view, to print or to preview; 1 when it did.
int RunJobPrintDialog();

#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Time.h"
#include "dialogs/DateSelector.h"
#include "platform/mfc/CDialog.h"

template <class TimeT> class AbsoluteConstraint;

// "Absolute constraint" (template 319): the earliest and the latest day on which the activity may
// end. OK writes the window into the constraint once the latest day is not before the earliest;
// otherwise the dialog says why and stays open. Marking the plan modified is left to the command
// that records the edit, so that its undo can take the mark back.
class EditAbsoluteConstraintDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 319;
    static constexpr int EarliestId = 1400;
    static constexpr int LatestId = 1401;
    static constexpr int HelpId = 57670;

    explicit EditAbsoluteConstraintDialog(AbsoluteConstraint<Time>* constraint, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // A date chosen in either field changes nothing else.
    void OnDateChanged(CYMDSelector*) {}

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    AbsoluteConstraint<Time>* constraint_; // not owned
    Time earliest_;
    Time latest_;
    DateSelector<EditAbsoluteConstraintDialog> earliestSelector_;
    DateSelector<EditAbsoluteConstraintDialog> latestSelector_;
};

// Runs the dialog on the constraint; 1 when it closed with OK and the constraint holds the window.
int RunAbsoluteConstraintDialog(AbsoluteConstraint<Time>* constraint);

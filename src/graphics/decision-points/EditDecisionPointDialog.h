#pragma once

#include "core/framework/ModelForward.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"
#include "platform/win/controls/ControlStyles.h"

#include <functional>
#include <string>

template <class TimeT> class DecisionPoint;

// "Edit decision point" (template 366): the two bounds of a decision point, in whole days before
// the start of its activity, and its text. It edits a scratch point the caller owns; OK writes the
// entered values into it once each bound reaches no further from the start than the plan period
// is long, the text has 1 to 100000 characters, Earliest is not smaller than Latest and no other
// point of the activity opens on the same day. Otherwise it says why and stays open.
template <class TimeT> class EditDecisionPointDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 366;
    static constexpr int EarliestId = 1400;
    static constexpr int LatestId = 1401;
    static constexpr int TextId = 1016;
    static constexpr int HelpId = 57670;

    using Answer = std::function<int(DecisionPoint<TimeT>*)>;

    // edited is the live point the scratch point stands for, none for a new one: it alone is not
    // compared with the entered Earliest.
    EditDecisionPointDialog(DecisionPoint<TimeT>* point, const DecisionPoint<TimeT>* edited,
                            CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Runs the dialog of the side modally on the scratch point, or the installed answer; 1 when it
    // closed with OK and the point holds the entered values.
    template <class Dialog>
    static int RunModal(DecisionPoint<TimeT>* point, const DecisionPoint<TimeT>* edited)
    {
        if (const Answer& answer = Slot()) return answer(point);
        Dialog dialog(point, edited, MainWindow());
        return dialog.DoModal() == IDOK ? 1 : 0;
    }
    // Installs an answer that stands in for the window (a test's); answers the one it replaces.
    static Answer Set(Answer answer);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void ShowHelp();

private:
    // Another point of the activity whose window opens on the entered Earliest.
    bool Clashes() const;
    static Answer& Slot();
    static CWnd* MainWindow();

    CEdit earliestEdit_;
    int earliest_;
    int latest_;
    std::string text_;
    DecisionPoint<TimeT>* point_;        // not owned
    const DecisionPoint<TimeT>* edited_; // not owned; none for a new point
};

extern template class EditDecisionPointDialog<Time>;
extern template class EditDecisionPointDialog<TimeSpan>;

/*
 * Builds the dialog from a template held in code, loads its fields from the scratch point and
 * carries them back on OK. DoDataExchange serves both directions: the base OnInitDialog fills the
 * controls from the members, and OnOK reads them back with the checks. The scratch point is
 * written only after the clash check has passed too, so a refused or cancelled dialog leaves it as
 * it was.
 */
#include "graphics/decision-points/EditDecisionPointDialog.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/ActivityWalk.h"
#include "dialogs/DDV_DaysInPlanPeriod.h"
#include "dialogs/DDV_EarliestNotBelowLatest.h"
#include "dialogs/DDV_TextLength.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD separator = WS_VISIBLE | SS_SUNKEN;
constexpr DWORD days = tab | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL;
// ES_WANTRETURN makes Enter start a new line in the text instead of pressing OK, the default
// button.
constexpr DWORD lines =
    tab | WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL;
constexpr int DecisionsLabelId = 1626;
constexpr int MaxText = 100000;
constexpr DWORD_PTR HelpTopic = 4;

// The ids 1400, 1401, 1016 and 57670 must match EarliestId, LatestId, TextId and HelpId of the
// class, which the data exchange and the message map go by. The order of the entries is also the
// tab order.
const DialogTemplate editDecisionPoint{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "Edit decision point",
    0,
    0,
    242,
    186,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Days before the start of the activity, where the decision must be taken.", label, 6, 6,
      230, 10},
     {-1, "STATIC", "Earliest", label, 6, 23, 30, 8},
     {1400, "EDIT", "", days | WS_GROUP, 43, 21, 40, 14},
     {-1, "STATIC", "Latest", label, 6, 40, 20, 8},
     {1401, "EDIT", "", days, 43, 38, 40, 14},
     {-1, "STATIC",
      "Earliest is the earliest time the decision can be taken.\nLatest is the latest time the decision must "
      "be taken.",
      label, 91, 20, 130, 35},
     {-1, "STATIC", "", separator, 6, 59, 224, 1},
     {DecisionsLabelId, "STATIC", "Decisions", label, 6, 66, 40, 8},
     {1016, "EDIT", "", lines, 6, 80, 224, 68},
     {-1, "STATIC", "", separator, 6, 153, 224, 1},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 71, 165, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 125, 165, 50, 14},
     {57670, "BUTTON", "Help", tab, 180, 165, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(366, editDecisionPoint);
}
} // namespace

template <class TimeT>
EditDecisionPointDialog<TimeT>::EditDecisionPointDialog(DecisionPoint<TimeT>* point,
                                                        const DecisionPoint<TimeT>* edited, CWnd* parent)
    : CDialog(Registered(), parent), earliest_(point->From().AsTimeSpan().Days()),
      latest_(point->To().AsTimeSpan().Days()), text_(point->GetText()), point_(point), edited_(edited)
{
}

template <class TimeT> BOOL EditDecisionPointDialog<TimeT>::OnInitDialog()
{
    // Must run first: its data exchange attaches earliestEdit_ to the control, and the focus and
    // selection calls below need that window.
    CDialog::OnInitDialog();
    const std::string caption = std::string("Decision point for ") + point_->GetActivity()->Caption().Chars();
    SetWindowText(caption.c_str());
    ::SendMessage(m_hWnd, DM_SETDEFID, IDOK, 0);
    earliestEdit_.SetFocus();
    earliestEdit_.SetSel(0, -1);
    // FALSE tells Windows that the focus has been set here; TRUE would let it move the focus to
    // its own choice.
    return FALSE;
}

// Each bound is checked right after it is read, and the two are compared last, once both have
// passed on their own.
template <class TimeT> void EditDecisionPointDialog<TimeT>::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, EarliestId, earliestEdit_);
    const int periodDays = PlanDaysOf(*point_->GetActivity()).Days();
    DDX_Text(exchange, EarliestId, earliest_);
    DDV_DaysInPlanPeriod(exchange, EarliestId, earliest_, periodDays);
    DDX_Text(exchange, LatestId, latest_);
    DDV_DaysInPlanPeriod(exchange, LatestId, latest_, periodDays);
    DDX_Text(exchange, TextId, text_);
    DDV_TextLength(exchange, TextId, text_, 1, MaxText);
    DDV_EarliestNotBelowLatest(exchange, earliest_, latest_, EarliestId);
}

// Only the opening days are compared, not the windows: beside a point that runs from 10 to 5 days
// before the start, an Earliest of 10 clashes, while 9 is accepted although the windows overlap.
template <class TimeT> bool EditDecisionPointDialog<TimeT>::Clashes() const
{
    const Day<TimeSpan> opens(TimeSpan(earliest_, 0, 0, 0));
    for (const DecisionPoint<TimeT>* other : point_->GetActivity()->DecisionPointsRef()) {
        // Only the point being edited may keep its own day; unsaved points count as well.
        if (other == edited_ || other == point_) continue;
        if (other->From() == opens) return true;
    }
    return false;
}

template <class TimeT> void EditDecisionPointDialog<TimeT>::OnOK()
{
    // A failed check makes UpdateData return FALSE; leaving before EndDialog keeps the dialog open
    // for a correction.
    if (!UpdateData(TRUE)) return;
    if (Clashes()) {
        MessageBox(
            GetSafeHwnd(),
            "There already exists a decision point at that point in time.\nState this decision within that "
            "decision point\nor choose another point in time.",
            "Oribast", MB_OK);
        return;
    }
    // EndDialog only tells the modal loop to finish, so the members and the point can still be
    // used below.
    EndDialog(IDOK);
    static_cast<Range<Day<TimeSpan>>&>(*point_) = Range<Day<TimeSpan>>(
        Day<TimeSpan>(TimeSpan(earliest_, 0, 0, 0)), Day<TimeSpan>(TimeSpan(latest_, 0, 0, 0)));
    point_->TextRef() = SimpleString(text_.c_str());
}

template <class TimeT> void EditDecisionPointDialog<TimeT>::ShowHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(HelpTopic, HELP_CONTEXTPOPUP);
}

// Swapping hands the former answer back, so a caller can reinstall it later. Setting an empty
// function brings the real window back.
template <class TimeT>
typename EditDecisionPointDialog<TimeT>::Answer EditDecisionPointDialog<TimeT>::Set(Answer answer)
{
    std::swap(answer, Slot());
    return answer;
}

// The static belongs to one instantiation, so Time and TimeSpan dialogs have separate answers, and
// installing one leaves the other side alone.
template <class TimeT> typename EditDecisionPointDialog<TimeT>::Answer& EditDecisionPointDialog<TimeT>::Slot()
{
    static Answer answer;
    return answer;
}

template <class TimeT> CWnd* EditDecisionPointDialog<TimeT>::MainWindow()
{
    return AfxGetMainWnd();
}

template class EditDecisionPointDialog<Time>;
template class EditDecisionPointDialog<TimeSpan>;

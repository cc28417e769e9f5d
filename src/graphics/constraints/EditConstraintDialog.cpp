/*
 * Copies the constraint's two distances into members, lets the dialog edit the copies and writes
 * them back on OK. OnOK starts the exchange through UpdateData, and DoDataExchange checks each
 * number and then the pair. Cancel therefore leaves the constraint as it was.
 */
#include "graphics/constraints/EditConstraintDialog.h"

#include "core/projects/RelativeConstraint.h"
#include "dialogs/DDV_EarliestNotBelowLatest.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"

namespace
{
constexpr int Limit = 100000;
} // namespace

template <class TimeT>
EditConstraintDialog<TimeT>::EditConstraintDialog(RelativeConstraint<TimeT>* constraint, CWnd* parent)
    : EditConstraintDialogBase(parent), constraint_(constraint), earliest_(constraint->GetEarliest()),
      latest_(constraint->GetLatest())
{
}

template <class TimeT> BOOL EditConstraintDialog<TimeT>::OnInitDialog()
{
    EditConstraintDialogBase::OnInitDialog();
    // The base call has run the first exchange, which attaches earliestEdit_; before that the
    // control has no window to focus.
    earliestEdit_.SetFocus();
    earliestEdit_.SetSel(0, -1);
    // FALSE keeps the focus set here; TRUE would let Windows move it to the default control.
    return FALSE;
}

template <class TimeT> void EditConstraintDialog<TimeT>::DoDataExchange(CDataExchange* exchange)
{
    EditConstraintDialogBase::DoDataExchange(exchange);
    DDX_Control(exchange, EarliestId, earliestEdit_);
    valid_ = 1;
    try {
        DDX_Text(exchange, EarliestId, earliest_);
        DDV_MinMaxInt(exchange, earliest_, -Limit, Limit);
        DDX_Text(exchange, LatestId, latest_);
        DDV_MinMaxInt(exchange, latest_, -Limit, Limit);
    } catch (const CUserException&) {
        valid_ = 0;
        // Passed on so that UpdateData still sees the failure and answers FALSE.
        throw;
    }
    if (!exchange->m_bSaveAndValidate) return;
    // Set ahead of the check, so it holds even if that throws: 6 and 3 give 1, 2 and 3 give 0.
    valid_ = earliest_ >= latest_ ? 1 : 0;
    DDV_EarliestNotBelowLatest(exchange, earliest_, latest_, EarliestId);
}

template <class TimeT> void EditConstraintDialog<TimeT>::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // EndDialog only marks the dialog as finished, so the writes below still run before DoModal
    // returns.
    EndDialog(IDOK);
    constraint_->EarliestRef() = earliest_;
    constraint_->LatestRef() = latest_;
}

template class EditConstraintDialog<Time>;
template class EditConstraintDialog<TimeSpan>;

namespace
{
template <class TimeT> int RunConstraintDialog(RelativeConstraint<TimeT>* constraint)
{
    EditConstraintDialog<TimeT> dialog(constraint, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
} // namespace

int RunPlanConstraintDialog(RelativeConstraint<Time>* constraint)
{
    return RunConstraintDialog(constraint);
}

int RunTemplateConstraintDialog(RelativeConstraint<TimeSpan>* constraint)
{
    return RunConstraintDialog(constraint);
}

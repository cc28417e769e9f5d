/*
 * Lets a plan view be stamped through the CanDrop and DoDrop calls that a drag uses as well.
 * CanStamp also keeps the cursor tooltip in step with the row under the pointer, while Stamp posts
 * the resulting command to the view.
 */
#include "interaction/PlanViewStampTarget.h"

#include "controls/CursorToolTip.h"
#include "core/Command.h"
#include "dragdrop/PlanItemRep.h"
#include "interaction/StampRecord.h"
#include "views/IPlanView.h"

int PlanViewStampTarget::Enter(CWnd*, const StampRecord&, int x, int y)
{
    view_->RepAtPoint(POINT{x, y});
    return 1;
}

void PlanViewStampTarget::Leave(CWnd*)
{
    HideCursorToolTip();
}

int PlanViewStampTarget::CanStamp(const StampRecord& record, int x, int y)
{
    PlanItemRep* rep = view_->RepAtPoint(POINT{x, y});
    // The tooltip restarts only on a change of representation, not on each query within the same
    // one.
    if (rep != lastRep_) {
        HideCursorToolTip();
        StartCursorToolTip(view_->GetWindow(), &toolTipTimeOut_, nullptr);
        lastRep_ = rep;
    }
    POINT inRow{x, y};
    view_->ClientToRow(inRow);
    if (!rep) return 0;
    return rep->CanDrop(record.kind, reinterpret_cast<LPARAM>(record.payload), inRow);
}

int PlanViewStampTarget::Stamp(const StampRecord& record, int x, int y)
{
    PlanItemRep* rep = view_->RepAtPoint(POINT{x, y});
    POINT inRow{x, y};
    view_->ClientToRow(inRow);
    // The result is 1 with or without a command, so it does not tell whether anything was posted.
    if (!rep) return 1;
    if (Command* command = rep->DoDrop(record.kind, reinterpret_cast<LPARAM>(record.payload), inRow))
        view_->PostCommand(command);
    return 1;
}

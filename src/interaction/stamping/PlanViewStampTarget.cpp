#include "interaction/stamping/PlanViewStampTarget.h"

#include "controls/CursorToolTip.h"
#include "core/framework/Command.h"
#include "dragdrop/PlanItemRep.h"
#include "interaction/stamping/StampRecord.h"
#include "views/planview/IPlanView.h"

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
    // Armed again also on the row it last armed for once its time-out ended it or the cursor left:
    // what the row's rule shows would otherwise stay on the screen with nothing to take it away.
    if (rep != lastRep_ || !CursorToolTip::Instance().GetTimer()) {
        HideCursorToolTip();
        StartCursorToolTip(view_->GetWindow(), &toolTipTimeOut_, nullptr);
        lastRep_ = rep;
    }
    POINT inRow{x, y};
    view_->ClientToRow(inRow);
    if (!rep) return 0;
    // A stamp's start point is the stamp point itself.
    return rep->CanDrop(record.kind, record.payload, inRow, inRow).accepted;
}

int PlanViewStampTarget::Stamp(const StampRecord& record, int x, int y)
{
    PlanItemRep* rep = view_->RepAtPoint(POINT{x, y});
    POINT inRow{x, y};
    view_->ClientToRow(inRow);
    if (!rep) return 1;
    if (Command* command = rep->Drop(record.kind, record.payload, inRow, inRow)) view_->PostCommand(command);
    return 1;
}

/*
 * Holds what one grid row needs: behaviour, picture, drop handlers and line count. Drops are
 * passed by kind number to the handler filed for it, and a change of picture or of the collapsed
 * state works out the line count anew.
 */
#include "dragdrop/PlanItemRep.h"

#include "core/catalogues/VagtType.h"
#include "core/events/EventBus.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Task.h"
#include "dragdrop/CalculateItemHeight.h"
#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/PlanItemDropHandler.h"
#include "graphics/Graphic.h"
#include "graphics/bars/RefreshVisitor.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/rows/PlanItemRepBehaviour.h"

PlanItemRep::PlanItemRep(IPlanView* view) : view_(view)
{
    if (view_) view_->AddRowRep(this);
    // The number is the drag kind and must match the payload type, because the handler casts
    // without a check.
    handlers_.Register(1, new PlanItemDropHandler<Assignment<Task, Resource, Time>>(this));
    handlers_.Register(2, new PlanItemDropHandler<Assignment<Resource, Task, Time>>(this));
    handlers_.Register(3, new PlanItemDropHandler<Assignment<Task, Resource, TimeSpan>>(this));
    handlers_.Register(4, new PlanItemDropHandler<Assignment<Resource, Task, TimeSpan>>(this));
    handlers_.Register(5, new PlanItemDropHandler<VagtType>(this));
    handlers_.Register(6, new PlanItemDropHandler<Task>(this));
    handlers_.Register(10, new PlanItemDropHandler<PlanItem<Resource, Task, Time>>(this));
    handlers_.Register(11, new PlanItemDropHandler<PlanItem<Resource, Task, TimeSpan>>(this));
    handlers_.Register(12, new PlanItemDropHandler<DragingProjectActivity<Time>>(this));
    handlers_.Register(13, new PlanItemDropHandler<DragingProjectActivity<TimeSpan>>(this));
}

PlanItemRep::~PlanItemRep()
{
    behaviour_.reset();
    handlers_.DeleteAll();
}

void PlanItemRep::SetBehaviour(PlanItemRepBehaviour* behaviour)
{
    // The pointer must not be the behaviour already held, since reset would delete it and keep it.
    behaviour_.reset(behaviour);
}

void PlanItemRep::SetPicture(Graphic* picture)
{
    // Without this test, setting the same picture again would delete it and then go on using it.
    if (picture_ == picture) return;
    if (picture_) picture_->Delete();
    picture_ = picture;
    // A null picture leaves the line count as it was.
    if (picture_) SetLineCount(CalculateItemHeight(picture_).GetLineCount());
}

DropAnswer PlanItemRep::CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint)
{
    return handlers_.CanDrop(kind, payload, rowPoint, startPoint);
}

Command* PlanItemRep::Drop(int kind, void* payload, POINT rowPoint, POINT startPoint)
{
    return handlers_.Drop(kind, payload, rowPoint, startPoint);
}

void PlanItemRep::ToggleCollapsed()
{
    SetCollapsed(!IsCollapsed());
    SetLineCount(CalculateItemHeight(picture_).GetLineCount());
    if (picture_) {
        RefreshVisitor refresh;
        picture_->AcceptAll(&refresh);
    }
    if (!view_) return;
    // A collapsed row takes one line while the full count is kept: with a count of 3 the grid gets
    // 1 when collapsed and 3 when expanded.
    view_->SetRowLines(GetItem(), IsCollapsed() ? 1 : GetLineCount());
    // Published after the grid has the new height, so the redraw is asked for with the row already
    // resized.
    PublishEvent(new RedrawItemEvent(view_->GetWindow(), GetItem()));
}

#include "dragdrop/PlanItemRep.h"

#include "graphics/Graphic.h"
#include "views/IPlanView.h"
#include "views/PlanItemRepBehaviour.h"

PlanItemRep::PlanItemRep(IPlanView* view) : view_(view)
{
    if (view_) view_->AddRowRep(this);
}

PlanItemRep::~PlanItemRep() = default;

void PlanItemRep::SetBehaviour(PlanItemRepBehaviour* behaviour)
{
    behaviour_.reset(behaviour);
}

void PlanItemRep::SetPicture(Graphic* picture)
{
    if (picture_ == picture) return;
    if (picture_) picture_->Delete();
    picture_ = picture;
}

int PlanItemRep::CanDrop(int, LPARAM, POINT)
{
    return 0;
}
Command* PlanItemRep::DoDrop(int, LPARAM, POINT)
{
    return nullptr;
}

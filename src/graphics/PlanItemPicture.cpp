/*
 * Wraps a row's picture in a decorator that announces itself to the plan view, if it has one,
 * while it is being built.
 */
#include "graphics/PlanItemPicture.h"

#include "views/IPlanView.h"

PlanItemPicture::PlanItemPicture(Graphic* rowPicture, IPlanView* view) : Decorator(rowPicture), view_(view)
{
    if (view_) view_->AddToPicture(this);
}

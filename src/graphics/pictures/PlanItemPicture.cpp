/*
 * Wraps a row picture and adds itself to the view's picture during construction, if there is a
 * view.
 */
#include "graphics/pictures/PlanItemPicture.h"

#include "views/planview/IPlanView.h"

PlanItemPicture::PlanItemPicture(Graphic* rowPicture, IPlanView* view) : Decorator(rowPicture), view_(view)
{
    if (view_) view_->AddToPicture(this);
}

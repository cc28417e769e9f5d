/*
 * Keeps the row's view and rep, and points menu_ at the view's popup menu registry; the view must
 * not be null.
 */
#include "views/PlanItemRepBehaviour.h"

#include "views/IPlanView.h"

PlanItemRepBehaviour::PlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep)
    : view_(view), rep_(rep), menu_(&view->GetPopupMenuRegistry())
{
}

PlanItemRepBehaviour::~PlanItemRepBehaviour() = default;

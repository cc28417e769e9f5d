/*
 * Ties a row's behaviour to its view, representation and context menu.
 */
#include "views/rows/PlanItemRepBehaviour.h"

#include "views/planview/IPlanView.h"

// The view must not be null: its menu registry is fetched here.
PlanItemRepBehaviour::PlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep)
    : view_(view), rep_(rep), menu_(&view->GetPopupMenuRegistry())
{
}

PlanItemRepBehaviour::~PlanItemRepBehaviour() = default;

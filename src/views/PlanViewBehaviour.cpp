/*
 * Supplies the base answers for selection commands: copying is allowed, and the four commands have
 * empty bodies that leave plan and selection unchanged.
 */
#include "views/PlanViewBehaviour.h"

PlanViewBehaviour::PlanViewBehaviour(IPlanView* view) : view_(view) {}

PlanViewBehaviour::~PlanViewBehaviour() = default;

int PlanViewBehaviour::CanCopySelection(const RECT&, POINT)
{
    return 1;
}
void PlanViewBehaviour::CopySelection(const RECT&, POINT) {}
void PlanViewBehaviour::DeleteSelection(const RECT&) {}
void PlanViewBehaviour::DeleteSelectionAssignments(const RECT&) {}
void PlanViewBehaviour::MarkSelectionIndisposible(const RECT&) {}

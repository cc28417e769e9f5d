/*
 * Hands the row to the visitor's own case for template add-task rows.
 */
#include "views/rows/TemplateAddTaskBehaviour.h"

#include "views/rows/PlanItemRepBehaviourVisitor.h"

void TemplateAddTaskBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateAddTask(*this);
}

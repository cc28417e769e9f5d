/*
 * Sends a visitor on to its method for add-task rows of templates.
 */
#include "views/TemplateAddTaskBehaviour.h"

#include "views/PlanItemRepBehaviourVisitor.h"

void TemplateAddTaskBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateAddTask(*this);
}

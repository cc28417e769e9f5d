/*
 * Offers itself to the visitor before the wrapped bar; a non-zero answer ends the visit there, and
 * zero passes it on through Decorator.
 */
#include "graphics/AssignOvertimeGraphic.h"

#include "graphics/Visitor.h"
#include "interaction/AssignOvertimeScenario.h"

int AssignOvertimeGraphic::Accept(Visitor* visitor)
{
    if (const int answer = visitor->VisitAssignOvertimeGraphic(this)) return answer;
    return Decorator::Accept(visitor);
}

Scenario* AssignOvertimeGraphic::OnButtonDown(UINT, POINT, IPlanView* view, ScenarioActivated* activation)
{
    return new AssignOvertimeScenario(view, activation, this, activity_);
}

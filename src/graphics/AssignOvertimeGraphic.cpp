#include "graphics/AssignOvertimeGraphic.h"

#include "graphics/Visitor.h"

int AssignOvertimeGraphic::Accept(Visitor* visitor)
{
    if (const int answer = visitor->VisitAssignOvertimeGraphic(this)) return answer;
    return Decorator::Accept(visitor);
}

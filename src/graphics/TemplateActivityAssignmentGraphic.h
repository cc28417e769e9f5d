#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

template <class Row, class Other, class TimeT> class Assignment;

// The piece of an activity bar of a template that one assignment covers.
class TemplateActivityAssignmentGraphic
    : public ObjectGraphic<Assignment<Task, Resource, TimeSpan>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityAssignmentGraphic(this); }
    Assignment<Task, Resource, TimeSpan>* GetAssignment() const { return GetObject(); }
};

#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

template <class Row, class Other, class TimeT> class Assignment;

// The piece of a duty bar of a template that one assignment covers.
class TemplateVagtAssignmentGraphic
    : public ObjectGraphic<Assignment<Resource, Task, TimeSpan>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtAssignmentGraphic(this); }
    Assignment<Resource, Task, TimeSpan>* GetAssignment() const { return GetObject(); }
};

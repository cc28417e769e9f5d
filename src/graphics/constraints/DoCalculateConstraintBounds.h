#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "platform/win/base/Geometry.h"

class Graphic;
template <class TimeT> class RelativeConstraint;

// Walks the picture as it is made and writes the rectangle of the constraint's line; without a
// line the rectangle stays as it was.
class DoCalculateConstraintBounds : public Visitor
{
public:
    DoCalculateConstraintBounds(Graphic* picture, RelativeConstraint<Time>* constraint, RECT& bounds);
    DoCalculateConstraintBounds(Graphic* picture, RelativeConstraint<TimeSpan>* constraint, RECT& bounds);

    int VisitPlanConstraintGraphic(PlanConstraintGraphic* line) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line) override;

private:
    RelativeConstraint<Time>* planConstraint_ = nullptr;         // not owned
    RelativeConstraint<TimeSpan>* templateConstraint_ = nullptr; // not owned
    RECT& bounds_;
};

#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "platform/win/base/Geometry.h"

template <class TimeT> class RelativeConstraint;

// Finds the line of the constraint and writes its rectangle, the area to repaint; the line is
// deleted when the visitor goes, so the walk never meets a freed child. Without a line nothing is
// deleted and the rectangle stays as it was.
class DoDeleteConstraintGraphic : public Visitor
{
public:
    DoDeleteConstraintGraphic(RelativeConstraint<Time>* constraint, RECT& rect)
        : planConstraint_(constraint), rect_(rect)
    {
    }
    DoDeleteConstraintGraphic(RelativeConstraint<TimeSpan>* constraint, RECT& rect)
        : templateConstraint_(constraint), rect_(rect)
    {
    }
    ~DoDeleteConstraintGraphic() override;
    DoDeleteConstraintGraphic(const DoDeleteConstraintGraphic&) = delete;
    DoDeleteConstraintGraphic& operator=(const DoDeleteConstraintGraphic&) = delete;

    int VisitPlanConstraintGraphic(PlanConstraintGraphic* line) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line) override;

private:
    int Take(Graphic* line);

    RelativeConstraint<Time>* planConstraint_ = nullptr;         // not owned
    RelativeConstraint<TimeSpan>* templateConstraint_ = nullptr; // not owned
    RECT& rect_;
    Graphic* found_ = nullptr;
};

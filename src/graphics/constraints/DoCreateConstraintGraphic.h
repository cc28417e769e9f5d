#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "platform/win/base/Geometry.h"

class IPlanView;
template <class TimeT> class RelativeConstraint;

// Gives the view's constraint picture a new line for the constraint and writes the line's
// rectangle, the area to repaint. Without a constraint picture nothing is made and the rectangle
// stays as it was. Each constructor sets the constraint of one side.
class DoCreateConstraintGraphic : public Visitor
{
public:
    DoCreateConstraintGraphic(IPlanView* view, RelativeConstraint<Time>* constraint, RECT& rect)
        : view_(view), planConstraint_(constraint), rect_(rect)
    {
    }
    DoCreateConstraintGraphic(IPlanView* view, RelativeConstraint<TimeSpan>* constraint, RECT& rect)
        : view_(view), templateConstraint_(constraint), rect_(rect)
    {
    }

    int VisitConstraintPicture(ConstraintPicture* picture) override;

private:
    IPlanView* view_;                                            // not owned
    RelativeConstraint<Time>* planConstraint_ = nullptr;         // not owned
    RelativeConstraint<TimeSpan>* templateConstraint_ = nullptr; // not owned
    RECT& rect_;
};

#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class DecisionPoint;

// Puts the marker of a decision point on the plain bar of its template activity, when that bar
// shows its decision points.
class AddTemplateDecisionPointGraphic : public Visitor
{
public:
    explicit AddTemplateDecisionPointGraphic(DecisionPoint<TimeSpan>* point) : point_(point) {}

    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override;

private:
    DecisionPoint<TimeSpan>* point_; // not owned
};

#pragma once

#include "graphics/Visitor.h"
#include "platform/win/base/Geometry.h"

// Collects the area every constraint line of a picture covers, each line grown by 1 on every
// side, into the caller's rectangle (plan coordinates). Answers 0 everywhere, so a walk meets
// every line.
class CalculateInvalidRectOfProject : public Visitor
{
public:
    explicit CalculateInvalidRectOfProject(RECT& result) : result_(result) {}

    int VisitPlanConstraintGraphic(PlanConstraintGraphic* line) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line) override;

private:
    void Unite(RECT lineRect);

    RECT& result_;
};

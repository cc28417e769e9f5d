#pragma once

#include "graphics/Visitor.h"

class PlanViewPicture;

// Run over the graphic a left press found: a press on the empty part of a plan activity or duty
// row drops the view's rubber-band selection; a press on a bar keeps it.
class OnPreLeftButtonDown : public Visitor
{
public:
    explicit OnPreLeftButtonDown(PlanViewPicture* picture) : picture_(picture) {}

    int VisitPlanActivityPicture(PlanActivityPicture*) override;
    int VisitPlanVagtPicture(PlanVagtPicture*) override;

private:
    PlanViewPicture* picture_; // not owned
};

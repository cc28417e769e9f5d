#pragma once

#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateVagtPicture.h"
#include "graphics/Visitor.h"

// A visitor that acts on the four kinds of row picture alike: each visit hands the picture, as
// the row picture of its side and time, to the derived visitor's Collect.
template <class Derived> class RowPictureVisitor : public Visitor
{
public:
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override { return Self().Collect(picture); }
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override { return Self().Collect(picture); }
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override
    {
        return Self().Collect(picture);
    }
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override { return Self().Collect(picture); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

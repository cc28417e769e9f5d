#pragma once

#include "graphics/Visitor.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"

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

#pragma once

#include "graphics/Visitor.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "views/rows/RowKeyList.h"

// Lists every row picture, of either plan side, in which the containment test built over the
// object finds a graphic; each row once, in picture order. Answers 0 everywhere.
template <class Test, class Object> class DoContainRows : public Visitor
{
public:
    DoContainRows(Object* object, RowKeyList& keys) : object_(object), keys_(keys) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override { return Run(picture); }
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override { return Run(picture); }
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override { return Run(picture); }
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override { return Run(picture); }

private:
    int Run(Graphic* picture)
    {
        Test test(object_);
        return ListRowIfContains(picture, test, keys_);
    }

    Object* object_; // not owned
    RowKeyList& keys_;
};

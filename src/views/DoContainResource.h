#pragma once

#include "graphics/Visitor.h"
#include "views/RowKeyList.h"

class Resource;

// Lists every row that shows work on the employee row, once, in picture order.
class DoContainResource : public Visitor
{
public:
    DoContainResource(Resource* resource, RowKeyList& keys) : resource_(resource), keys_(keys) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;

private:
    int Test(Graphic* picture);

    Resource* resource_; // not owned
    RowKeyList& keys_;
};

#pragma once

#include "graphics/Visitor.h"

class Graphic;
class Resource;

// Finds the employee row picture of a resource: the first plan or duty template employee row
// whose schema row shows that very resource stops the walk and hands back its picture and item
// key. Activity rows are never asked.
class CanAcceptResourceEvent : public Visitor
{
public:
    // The picture found is set to none here and stays none when no row shows the resource.
    CanAcceptResourceEvent(Resource* resource, Graphic*& picture, int& itemKey);

    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;

private:
    int Take(Graphic* picture, Resource* rowResource);

    Resource* resource_; // not owned
    Graphic*& picture_;
    int& itemKey_;
};

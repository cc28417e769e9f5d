#pragma once

#include "views/finders/RowShowingFinder.h"

class Graphic;
class Resource;

// Finds the employee row picture of a resource: the first plan or duty template employee row
// whose schema row shows that very resource stops the walk and hands back its picture and item
// key. Activity rows are never asked.
class CanAcceptResourceEvent : public RowShowingFinder<Resource>
{
public:
    // The picture found is set to none here and stays none when no row shows the resource. With
    // stopAtEveryRow the walk also stops at an employee row of another resource.
    CanAcceptResourceEvent(Resource* resource, Graphic*& picture, int& itemKey, bool stopAtEveryRow = false);

    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;
};

// The employee row picture of the resource in the view's picture, with its item key; none when no
// row shows it.
Graphic* FindEmployeeRow(Graphic* viewPicture, Resource* resource, int& itemKey,
                         RowWalk walk = RowWalk::RowsOnly);

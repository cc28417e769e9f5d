/*
 * Visiting only records, and the destructor deletes, so the visitor must outlive the walk and meet
 * each graphic once.
 */
#include "graphics/pictures/RemovePlanNotDisposibleGraphic.h"

#include "graphics/pictures/PlanNotDisposibleGraphic.h"

RemovePlanNotDisposibleGraphic::~RemovePlanNotDisposibleGraphic()
{
    for (PlanNotDisposibleGraphic* graphic : met_)
        graphic->Delete();
}

int RemovePlanNotDisposibleGraphic::VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic* graphic)
{
    met_.push_back(graphic);
    return 0;
}

#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Run over an activity row picture when project mode goes off: collects the row pictures whose
// project bars give way to the item bars. The bars are not there yet, so nothing changes.
class HideProjectGraphic : public Visitor
{
public:
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    const std::vector<Graphic*>& GetPictures() const { return pictures_; }

private:
    std::vector<Graphic*> pictures_;
};

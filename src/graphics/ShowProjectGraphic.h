#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Run over an activity row picture when project mode goes on: collects the row pictures whose
// item bars give way to the project bars. The bars are not there yet, so nothing changes.
class ShowProjectGraphic : public Visitor
{
public:
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    const std::vector<Graphic*>& GetPictures() const { return pictures_; }

private:
    std::vector<Graphic*> pictures_;
};

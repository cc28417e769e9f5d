#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Collects the activity row pictures (plan and template) of a walk; answers 0 so the walk goes on.
class ActivityRowPictures : public Visitor
{
public:
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    const std::vector<Graphic*>& GetPictures() const { return pictures_; }

private:
    std::vector<Graphic*> pictures_;
};

#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Collects the unavailable stretches of a walk and frees them when it goes, so that no child list
// changes while it is walked.
class RemovePlanNotDisposibleGraphic : public Visitor
{
public:
    RemovePlanNotDisposibleGraphic() = default;
    ~RemovePlanNotDisposibleGraphic() override;
    int VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic* graphic) override;

private:
    std::vector<PlanNotDisposibleGraphic*> met_;
};

#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/flags/WarningFlagGraphic.h"

// The flag of an activity whose requirements are not all assigned: red when none is, black with
// two yellow quarters when some are.
class PlanAllocationWarningFlagGraphic : public WarningFlagGraphic
{
public:
    static constexpr int Key = 3;

    PlanAllocationWarningFlagGraphic(FlagSpaceProvider* provider, ProjectActivity<Time>* held);
    int Accept(Visitor* visitor) override { return visitor->VisitPlanAllocationWarningFlagGraphic(this); }
    ProjectActivity<Time>* GetActivity() const { return held_; }

protected:
    void LayOut(CDC& dc, const Place& place) override;
    void Paint(CDC& dc) override;

private:
    ProjectActivity<Time>* held_; // not owned
    RECT flag_{};
    RECT quarter1_{};
    RECT quarter4_{};
    POINT outline_[5]{};
    POINT poleTop_{};
    POINT poleFoot_{};
};

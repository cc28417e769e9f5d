#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/flags/WarningFlagGraphic.h"

// The red pennant of an activity whose relative constraints are not kept.
class PlanConstraintViolatedFlagGraphic : public WarningFlagGraphic
{
public:
    static constexpr int Key = 4;

    PlanConstraintViolatedFlagGraphic(FlagSpaceProvider* provider, ProjectActivity<Time>* held);
    int Accept(Visitor* visitor) override { return visitor->VisitPlanConstraintViolatedFlagGraphic(this); }
    ProjectActivity<Time>* GetActivity() const { return held_; }
    // The pennant's polygon; no rectangle meets it.
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT&) override { return false; }

protected:
    void LayOut(CDC& dc, const Place& place) override;
    void Paint(CDC& dc) override;

private:
    ProjectActivity<Time>* held_; // not owned
    POINT points_[4]{};
    POINT foot_{};
};

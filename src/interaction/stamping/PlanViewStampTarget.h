#pragma once

#include "interaction/stamping/StampTarget.h"
#include "interaction/tooltips/PlanViewToolTipTimeOut.h"

class IPlanView;
class PlanItemRep;

// A plan view as a stamp target: the row under the point decides through its drop protocol, and
// the stamp's command runs after the mouse handler through the view's PostCommand. Each time the
// cursor reaches another row the cursor tooltip starts again, so the row can show its own text.
class PlanViewStampTarget : public StampTarget
{
public:
    explicit PlanViewStampTarget(IPlanView* view) : view_(view), toolTipTimeOut_(view) {}

    int Enter(CWnd* window, const StampRecord& record, int x, int y) override;
    void Leave(CWnd* window) override;
    int CanStamp(const StampRecord& record, int x, int y) override;
    int Stamp(const StampRecord& record, int x, int y) override;

    PlanViewToolTipTimeOut& GetToolTipTimeOut() { return toolTipTimeOut_; }

private:
    IPlanView* view_;                // not owned
    PlanItemRep* lastRep_ = nullptr; // only compared, never followed
    PlanViewToolTipTimeOut toolTipTimeOut_;
};

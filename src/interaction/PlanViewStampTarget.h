#pragma once

#include "interaction/StampTarget.h"

class IPlanView;
class PlanItemRep;

// A plan view as a stamp target: the row under the point decides through its drop protocol, and
// the stamp's command runs after the mouse handler through the view's PostCommand.
class PlanViewStampTarget : public StampTarget
{
public:
    explicit PlanViewStampTarget(IPlanView* view) : view_(view) {}

    int Enter(CWnd* window, const StampRecord& record, int x, int y) override;
    int CanStamp(const StampRecord& record, int x, int y) override;
    int Stamp(const StampRecord& record, int x, int y) override;

private:
    IPlanView* view_; // not owned
};

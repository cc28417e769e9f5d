#pragma once

#include "commands/composite/CommandList.h"

class IPlanView;

// The unavailable marks of a selection; the view's selection goes once they are made.
class MarkIndisposibleCommandList : public CommandList
{
public:
    MarkIndisposibleCommandList(PlanKey planKey, IPlanView* view) : CommandList(planKey), view_(view) {}

private:
    void AfterDo() override;

    IPlanView* view_; // not owned
};

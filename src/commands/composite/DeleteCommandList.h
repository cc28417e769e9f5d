#pragma once

#include "commands/composite/CommandList.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// The deletions of a selection: the view's selection goes with the items and comes back on Undo.
class DeleteCommandList : public CommandList
{
public:
    DeleteCommandList(PlanKey planKey, IPlanView* view, const RECT& selection)
        : CommandList(planKey), view_(view), selection_(selection)
    {
    }

private:
    void AfterDo() override;
    void AfterUndo() override;
    void AfterRedo() override { AfterDo(); }

    IPlanView* view_; // not owned
    RECT selection_;
};

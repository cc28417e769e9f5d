#pragma once

#include "commands/composite/CommandList.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// The copies of a selection: the view's selection follows the copies after Do and Redo and goes
// back to the originals after Undo. When no copy could be made the selection is left alone, as
// there is nothing to select.
class CopyCommandList : public CommandList
{
public:
    CopyCommandList(PlanKey planKey, IPlanView* view, const RECT& selection, POINT offset)
        : CommandList(planKey), view_(view), selection_(selection), offset_(offset)
    {
    }

private:
    void AfterDo() override
    {
        if (!GetCommands().empty()) Move(1);
    }
    void AfterUndo() override { Move(-1); }
    void AfterRedo() override { Move(1); }
    void Move(int direction);

    IPlanView* view_; // not owned
    RECT selection_;
    POINT offset_;
};

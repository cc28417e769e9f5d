#pragma once

#include "commands/activity-dates/DropAndSplitProjectActivityCommand.h"
#include "commands/composite/CommandHooks.h"
#include "commands/projects/ProjectCompositeCommand.h"

// A project activity forced onto another activity's bar, as one step of its project: the other
// activity makes room and the dragged one is dropped. Where the plan has no room for that, the
// step changes nothing and tells the user why.
class DropOnBarCommand : public ProjectCompositeCommand<Time>
{
public:
    using Split = DropAndSplitProjectActivityCommand<Time, EmptyCommandAspect>;

    // The split is owned from now on.
    DropOnBarCommand(Project<Time>* project, Split* split);

    int Do() override;
    // The drop's own message tells why.
    void TellRefusal() override {}

private:
    Split* split_; // owned as a child
};

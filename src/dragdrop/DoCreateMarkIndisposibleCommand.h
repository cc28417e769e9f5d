#pragma once

#include "commands/composite/CommandList.h"
#include "graphics/Visitor.h"

// Run over a plan row picture: appends the mark that makes the days first..last of a selection
// unavailable on the row's task, unless one of the task's unavailable periods already holds them.
// Employee rows get no mark yet.
class DoCreateMarkIndisposibleCommand : public Visitor
{
public:
    DoCreateMarkIndisposibleCommand(CommandList::Commands& commands, int first, int last)
        : commands_(commands), first_(first), last_(last)
    {
    }
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture*) override { return 1; }

private:
    CommandList::Commands& commands_;
    int first_;
    int last_;
};

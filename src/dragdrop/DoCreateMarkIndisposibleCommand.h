#pragma once

#include "commands/CommandList.h"
#include "graphics/Visitor.h"

// Run over a plan row picture: would append the mark that makes the days first..last of a
// selection unavailable on the row. The mark commands are not there yet, so it appends nothing.
class DoCreateMarkIndisposibleCommand : public Visitor
{
public:
    DoCreateMarkIndisposibleCommand(CommandList::Commands& commands, int first, int last)
        : commands_(commands), first_(first), last_(last)
    {
    }
    int VisitPlanActivityPicture(PlanActivityPicture*) override { return 1; }
    int VisitPlanVagtPicture(PlanVagtPicture*) override { return 1; }

    CommandList::Commands& GetCommands() const { return commands_; }
    int GetFirst() const { return first_; }
    int GetLast() const { return last_; }

private:
    CommandList::Commands& commands_;
    int first_;
    int last_;
};

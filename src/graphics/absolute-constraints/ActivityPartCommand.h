#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/projects/ProjectActivity.h"

// Puts a part of an activity (a decision point, an absolute constraint) on it or takes it off, as
// one undo step. The part is the command's while it is off its activity, and the command deletes it
// if it still is when the history lets the command go.
template <class Part> class ActivityPartCommand : public Command
{
public:
    using Step = void (*)(Part*);

    // Do runs forward, Undo back; puts says whether Do puts the part on.
    ActivityPartCommand(Part* part, Step forward, Step back, bool puts)
        : Command(PlanKeyOf(part->GetActivity()->GetPlanInstance())), dirty_(*part->GetActivity()),
          part_(part), forward_(forward), back_(back), puts_(puts)
    {
    }
    ~ActivityPartCommand() override
    {
        if (done_ != puts_) delete part_;
    }
    ActivityPartCommand(const ActivityPartCommand&) = delete;
    ActivityPartCommand& operator=(const ActivityPartCommand&) = delete;

    int Do() override
    {
        forward_(part_);
        dirty_.Mark();
        done_ = true;
        return 1;
    }
    void Undo() override
    {
        back_(part_);
        done_ = false;
        dirty_.Restore();
    }
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    Part* part_;
    Step forward_;
    Step back_;
    bool puts_;
    bool done_ = false;
};

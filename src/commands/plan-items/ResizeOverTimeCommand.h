#pragma once

#include "commands/composite/CompositeCommand.h"
#include "core/framework/ModelForward.h"
#include "core/plan/Assignment.h"
#include "core/time/Range.h"

#include <string>
#include <vector>

// Gives a duty new working hours as overtime: the duty takes the new period, every activity piece
// it serves is widened to cover it too, and then each assigned piece of the duty grows with its
// counterpart to the whole of the duty's requirement. One undo step. It changes all of that or
// nothing: run after other overtime of the same step, it asks again whether the period fits the
// plan as the earlier ones left it, and a child that refuses takes back the others; Do then
// answers 0 and the status bar says why.
class ResizeOverTimeCommand : public Command
{
public:
    using DutyT = PlanItem<Resource, Task, Time>;
    using ServedT = Assignment<Resource, Task, Time>;

    ResizeOverTimeCommand(DutyT* duty, const Range<Time>& period);
    ~ResizeOverTimeCommand() override;

    // Why the period cannot be the duty's overtime, or empty when it can: it must last at least
    // one time slice, contain the duty's own period, and fit into the rows of the duty and of the
    // activity pieces it serves without covering assigned time of anyone else.
    static std::string Refusal(const DutyT* duty, const Range<Time>& period, int sliceMinutes);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    DutyT* GetDuty() const { return duty_; }
    const std::vector<ServedT*>& GetServed() const { return served_; }
    std::size_t CountResizes() const { return resizes_.Count(); }
    // Why the last Do or Reapply changed nothing; empty when it took effect.
    const std::string& GetRefusal() const { return refusal_; }

private:
    using ActivityItemT = PlanItem<Task, Resource, Time>;
    void BuildResizes();
    void BuildFollowers();
    // 1 when the followers took effect; otherwise the resizes are taken back too and 0.
    int FollowersTookEffect();
    // Keeps the reason, tells it in the status bar, answers 0.
    int Refuse(std::string why);

    CompositeCommand resizes_;
    CompositeCommand followers_;
    DutyT* duty_; // not owned
    std::vector<ServedT*> served_;
    Range<Time> period_;
    std::vector<ActivityItemT*> pieces_; // the activity pieces the duty serves, each once
    std::string refusal_;
};

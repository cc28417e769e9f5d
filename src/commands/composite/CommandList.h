#pragma once

#include "core/framework/Command.h"

#include <memory>
#include <vector>

// The commands made for one selection, run as one undo step. A child whose Do refuses is dropped
// at once; the list answers undoable and effective, so it is recorded whenever one child is left.
class CommandList : public Command
{
public:
    using Commands = std::vector<std::unique_ptr<Command>>;

    explicit CommandList(PlanKey planKey) : Command(planKey) {}

    // 0 without children (no hook runs) and when every child refused; AfterDo runs in both other
    // cases, also when every child refused.
    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    // Builders append here; the list owns what they append.
    Commands& GetCommands() { return children_; }

protected:
    virtual void AfterDo() {}
    virtual void AfterUndo() {}
    virtual void AfterRedo() {}

private:
    Commands children_;
};

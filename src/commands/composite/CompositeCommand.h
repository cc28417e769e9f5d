#pragma once

#include "core/framework/Command.h"

#include <cstddef>
#include <memory>
#include <vector>

// Several commands run as one undo step: Do and Redo run the children first to last, Undo last
// to first, each between the two hooks. The composite owns its children.
class CompositeCommand : public Command
{
public:
    explicit CompositeCommand(PlanKey planKey) : Command(planKey) {}
    ~CompositeCommand() override;

    // Appends a child, owned from now on.
    void Add(Command* child);

    // The number of children whose Do took effect; the after-hook runs only when there was one.
    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    // Only a composite one of whose children took effect is worth recording.
    int HasEffect() override { return done_ > 0 ? 1 : 0; }

    virtual void BeforeHook() {}
    virtual void AfterHook() {}

    std::size_t Count() const { return children_.size(); }

private:
    std::vector<std::unique_ptr<Command>> children_;
    int done_ = 0;
};

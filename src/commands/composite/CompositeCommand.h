#pragma once

#include "core/framework/Command.h"

#include <cstddef>
#include <memory>
#include <vector>

// Several commands run as one undo step: Do and Redo run the children first to last, Undo last
// to first, each between the two hooks. The composite owns its children. A composite that
// refuses as a whole (a gesture's) changes the plan with all of its children or with none: a
// child that refuses makes it undo the children it ran, last to first, and answer 0.
class CompositeCommand : public Command
{
public:
    enum class Refusal { EachChild, Whole };

    explicit CompositeCommand(PlanKey planKey, Refusal refusal = Refusal::EachChild)
        : Command(planKey), whole_(refusal == Refusal::Whole)
    {
    }
    ~CompositeCommand() override;

    // Appends a child, owned from now on.
    void Add(Command* child);

    // The number of children whose Do took effect; the after-hook runs only when there was one.
    // Refusing as a whole: 0 when a child refused, the children before it undone (framed by the
    // after-hook when one of them had taken effect).
    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    // Only a composite one of whose children took effect is worth recording.
    int HasEffect() override { return done_ > 0 ? 1 : 0; }

    virtual void BeforeHook() {}
    virtual void AfterHook() {}

    std::size_t Count() const { return children_.size(); }
    // Whether the last Do or Redo met a child that refused, and so, refusing as a whole, changed
    // nothing.
    int WasRefused() const { return refused_; }

private:
    // Undoes the children before the one that refused, last to first.
    void TakeBack(std::size_t refused);

    std::vector<std::unique_ptr<Command>> children_;
    const bool whole_;
    int done_ = 0;
    int refused_ = 0;
};

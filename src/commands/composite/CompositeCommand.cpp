/*
 * Runs owned children in order between two hooks and counts those that took effect. In whole mode
 * a refusal takes back the earlier children and zeroes the count, while otherwise the run carries
 * on. The count is kept for Undo and for deciding whether the step has an effect.
 */
#include "commands/composite/CompositeCommand.h"

CompositeCommand::~CompositeCommand()
{
    for (std::unique_ptr<Command>& child : children_)
        child.reset();
}

void CompositeCommand::Add(Command* child)
{
    children_.emplace_back(child);
}

void CompositeCommand::TakeBack(std::size_t refused)
{
    while (refused > 0)
        if (std::unique_ptr<Command>& child = children_[--refused]) child->Undo();
}

int CompositeCommand::Do()
{
    BeforeHook();
    int done = 0;
    refused_ = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Command* child = children_[i].get();
        if (!child) continue;
        if (child->Do()) {
            ++done;
        } else if (whole_) {
            // Children that took effect and were taken back are announced as a change.
            TakeBack(i);
            // With two children done and the third refusing, both are undone, the hook runs here
            // once, and the zeroed count keeps the later check from running it again.
            refused_ = 1;
            if (done > 0) AfterHook();
            done = 0;
            break;
        }
    }
    if (done > 0) AfterHook();
    done_ = done;
    return done;
}

void CompositeCommand::Undo()
{
    // After a whole refusal the children are already undone, so undoing them again must be
    // avoided.
    if (whole_ && done_ == 0) return;
    BeforeHook();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (*it) (*it)->Undo();
    AfterHook();
}

void CompositeCommand::Redo()
{
    static_cast<void>(Reapply());
}

int CompositeCommand::Reapply()
{
    BeforeHook();
    refused_ = 0;
    int done = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Command* child = children_[i].get();
        if (!child) continue;
        // Redo gives no answer, so outside whole mode each child counts as done.
        if (!whole_) {
            child->Redo();
            ++done;
        } else if (child->Reapply()) {
            ++done;
        } else {
            TakeBack(i);
            refused_ = 1;
            done = 0;
            break;
        }
    }
    if (whole_) done_ = done;
    AfterHook();
    return whole_ ? done : 1;
}

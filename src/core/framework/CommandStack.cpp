/*
 * Keeps a plan's commands in one vector split by done_, which undo moves down and redo moves up.
 * Execute owns a command from the start and destroys it unless it ends up recorded. Undo and Redo
 * notify the command subscribers around the change; Execute sends no notifications itself.
 */
#include "core/framework/CommandStack.h"

#include "core/framework/Command.h"
#include "core/framework/CommandSubscriber.h"
#include "platform/win/base/WaitCursor.h"

#include <iterator>

namespace
{
// Takes the commands out of the list before destroying them, so that the list is consistent
// whatever their destructors do.
void DestroyRange(std::vector<std::unique_ptr<Command>>& commands, std::size_t first, std::size_t last)
{
    std::vector<std::unique_ptr<Command>> doomed(std::make_move_iterator(commands.begin() + first),
                                                 std::make_move_iterator(commands.begin() + last));
    commands.erase(commands.begin() + first, commands.begin() + last);
    doomed.clear();
}
} // namespace

CommandStack::~CommandStack()
{
    Clear();
}

void CommandStack::Execute(Command* command, unsigned depth)
{
    std::unique_ptr<Command> owned(command);
    // A refused or ineffective command leaves the history as it was, redo tail included.
    if (!owned || !owned->Do()) return;
    if (!owned->HasEffect()) return;
    if (!owned->IsUndoable()) {
        // The older commands cannot be undone across a change that has no undo itself.
        Clear();
        return;
    }
    Record(std::move(owned), depth);
}

void CommandStack::Record(std::unique_ptr<Command> command, unsigned depth)
{
    // A new command invalidates the redo tail: with 5 commands and 3 done, the last 2 go before it
    // becomes the fourth.
    DestroyRange(commands_, done_, commands_.size());
    commands_.push_back(std::move(command));
    if (commands_.size() > depth) DestroyRange(commands_, 0, 1);
    done_ = commands_.size();
}

void CommandStack::Undo()
{
    if (!CanUndo()) return;
    CWaitCursor wait;
    NotifyBeforeUndo();
    Command* command = commands_[--done_].get();
    command->Undo();
    NotifyAfterUndo();
}

void CommandStack::Redo()
{
    if (!CanRedo()) return;
    CWaitCursor wait;
    NotifyBeforeRedo();
    Command* command = commands_[done_++].get();
    command->Redo();
    NotifyAfterRedo();
}

void CommandStack::Clear()
{
    // Reset first, so that nothing counts as undoable while the destructors run.
    done_ = 0;
    DestroyRange(commands_, 0, commands_.size());
}

void CommandStack::Trim(unsigned depth)
{
    if (done_ <= depth) return;
    // With 5 of 7 commands done and a depth of 3, the oldest 2 go; 3 done and 2 undone remain.
    std::size_t excess = done_ - depth;
    done_ = depth;
    DestroyRange(commands_, 0, excess);
}

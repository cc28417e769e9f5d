#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Command;

// The history of one plan: done commands up to the position, undone ones (the redo tail) after.
class CommandStack
{
public:
    CommandStack() = default;
    CommandStack(const CommandStack&) = delete;
    CommandStack& operator=(const CommandStack&) = delete;
    ~CommandStack();

    // Runs the command (owned from now on) and records, drops or clears by its answers; keeps at
    // most depth commands up to the position.
    void Execute(Command* command, unsigned depth);
    void Undo();
    void Redo();
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < commands_.size(); }
    void Clear();
    // Drops the oldest done commands beyond the depth; the redo tail stays.
    void Trim(unsigned depth);

    std::size_t Count() const { return commands_.size(); }
    // The number of commands that can be undone.
    std::size_t DoneCount() const { return done_; }

private:
    void Record(std::unique_ptr<Command> command, unsigned depth);

    std::vector<std::unique_ptr<Command>> commands_;
    // Commands before this index are done; the position is the last of them.
    std::size_t done_ = 0;
};

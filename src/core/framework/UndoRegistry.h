#pragma once

#include <map>
#include <memory>

class Command;
class CommandStack;
class PlanInstance;
class UndoClient;

// One command history per live plan, keyed by the plan's PlanInstance.
class UndoRegistry
{
public:
    UndoRegistry() = default;
    UndoRegistry(const UndoRegistry&) = delete;
    UndoRegistry& operator=(const UndoRegistry&) = delete;
    ~UndoRegistry();

    void Register(UndoClient& client);
    void Unregister(UndoClient& client);
    // None when the plan has no history.
    CommandStack* Lookup(const PlanInstance* key) const;
    // These do nothing, or answer false, for a plan without history.
    void Undo(const PlanInstance* key);
    void Redo(const PlanInstance* key);
    bool CanUndo(const PlanInstance* key) const;
    bool CanRedo(const PlanInstance* key) const;
    void Clear(const PlanInstance* key);

    unsigned GetDepth() const { return depth_; }
    // Stores the depth and trims every history to it.
    void SetDepth(unsigned depth);

private:
    std::map<const PlanInstance*, std::unique_ptr<CommandStack>> stacks_;
    // 0 until the document sets it: nothing can be undone before.
    unsigned depth_ = 0;
};

UndoRegistry& GetUndoRegistry();

// Runs the command (owned from now on) on the history of its plan, under the wait cursor,
// telling the command observers before and after. A command whose plan has no history is run
// and then deleted.
void DoCommand(Command* command);
void ClearUndoHistory(UndoClient& client);
void SetUndoDepth(unsigned depth);

#pragma once

#include <cstdint>

class PlanInstance;

// The address of the PlanInstance of the plan a command changes; 0 when there is none.
using PlanKey = std::intptr_t;

inline PlanKey PlanKeyOf(const PlanInstance* instance)
{
    return reinterpret_cast<PlanKey>(instance);
}

// The base of every undoable change. DoCommand runs Do, then asks HasEffect and IsUndoable;
// a command that keeps the base answers (0 and 0) is never recorded.
class Command
{
public:
    explicit Command(PlanKey planKey) : planKey_(planKey) {}
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // Nonzero when the change took place.
    virtual int Do() = 0;
    virtual void Undo() {}
    virtual void Redo() {}
    // Redo, answering nonzero when the change took place again. A container whose child refuses
    // its redo takes back the children it redid; a command whose redo can meet a refusal (a row
    // that holds the start, an item gone from its row) answers it here.
    virtual int Reapply()
    {
        Redo();
        return 1;
    }
    virtual int IsUndoable() { return 0; }
    virtual int HasEffect() { return 0; }

    PlanKey GetPlanKey() const { return planKey_; }
    // The plan whose history records the command.
    PlanInstance* GetContext() const { return reinterpret_cast<PlanInstance*>(planKey_); }

private:
    const PlanKey planKey_;
};

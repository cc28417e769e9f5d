/*
 * Keeps a command stack for each registered plan and runs commands on it. DoCommand finds the
 * stack through the command's context and passes the current depth to each execution, while undo,
 * redo and clear look the stack up by the same key. A plan must therefore be registered before its
 * commands can be undone.
 */
#include "core/framework/UndoRegistry.h"

#include "core/framework/Command.h"
#include "core/framework/CommandStack.h"
#include "core/framework/CommandSubscriber.h"
#include "core/framework/UndoClient.h"
#include "platform/win/base/WaitCursor.h"

UndoRegistry::~UndoRegistry() = default;

void UndoRegistry::Register(UndoClient& client)
{
    const PlanInstance* key = &client;
    auto fresh = std::make_unique<CommandStack>();
    auto it = stacks_.find(key);
    if (it == stacks_.end()) {
        stacks_.emplace(key, std::move(fresh));
    } else {
        // The new stack is in place before the old one is destroyed at the end of this block, so
        // destructors of old commands find a valid entry.
        std::unique_ptr<CommandStack> old = std::move(it->second);
        it->second = std::move(fresh);
    }
}

void UndoRegistry::Unregister(UndoClient& client)
{
    auto it = stacks_.find(static_cast<const PlanInstance*>(&client));
    if (it == stacks_.end()) return;
    // Out of the map first: the commands' destructors run on a registry without this entry.
    std::unique_ptr<CommandStack> stack = std::move(it->second);
    stacks_.erase(it);
}

CommandStack* UndoRegistry::Lookup(const PlanInstance* key) const
{
    auto it = stacks_.find(key);
    return it == stacks_.end() ? nullptr : it->second.get();
}

void UndoRegistry::Undo(const PlanInstance* key)
{
    if (CommandStack* stack = Lookup(key)) stack->Undo();
}

void UndoRegistry::Redo(const PlanInstance* key)
{
    if (CommandStack* stack = Lookup(key)) stack->Redo();
}

bool UndoRegistry::CanUndo(const PlanInstance* key) const
{
    CommandStack* stack = Lookup(key);
    return stack && stack->CanUndo();
}

bool UndoRegistry::CanRedo(const PlanInstance* key) const
{
    CommandStack* stack = Lookup(key);
    return stack && stack->CanRedo();
}

void UndoRegistry::Clear(const PlanInstance* key)
{
    if (CommandStack* stack = Lookup(key)) stack->Clear();
}

void UndoRegistry::SetDepth(unsigned depth)
{
    depth_ = depth;
    // Trims existing histories at once; later commands pick up the stored depth in DoCommand.
    for (auto& entry : stacks_)
        entry.second->Trim(depth);
}

UndoRegistry& GetUndoRegistry()
{
    static UndoRegistry registry;
    return registry;
}

void DoCommand(Command* command)
{
    std::unique_ptr<Command> owned(command);
    // A null command ends here, before the wait cursor and without notifying observers.
    if (!owned) return;
    CWaitCursor wait;
    UndoRegistry& registry = GetUndoRegistry();
    CommandStack* stack = registry.Lookup(owned->GetContext());
    NotifyBeforeDo();
    if (stack) {
        // Ownership passes to the stack here, so the command must not be touched afterwards.
        stack->Execute(owned.release(), registry.GetDepth());
    } else {
        owned->Do();
        // Deleted before the closing notification, so observers run when the command is already
        // gone.
        owned.reset();
    }
    NotifyAfterDo();
}

void ClearUndoHistory(UndoClient& client)
{
    GetUndoRegistry().Clear(&client);
}

void SetUndoDepth(unsigned depth)
{
    GetUndoRegistry().SetDepth(depth);
}

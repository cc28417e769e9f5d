/*
 * Forwards the document's roll, reload and undo requests to the shared plan pointer and undo
 * registry, keeping no state of its own.
 */
#include "app/DocumentServices.h"

#include "app/ResolutionManager.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanInstance.h"

namespace
{
int NextResolutionDays()
{
    const Resolution* next = ResolutionManager::Instance().NextResolution();
    // Without a next resolution the plan rolls by one day.
    return next ? next->GetDays() : 1;
}

const PlanInstance* KeyOf(UndoClient* client)
{
    // The downcast is unchecked, so a client passed in must be a PlanInstance. Null stays null as
    // the registry key.
    return client ? static_cast<const PlanInstance*>(client) : nullptr;
}
} // namespace

void RollPlanBack()
{
    GetActualPlanPtr().RollBack(NextResolutionDays());
}

void RollPlanForward()
{
    GetActualPlanPtr().RollForward(NextResolutionDays());
}

void ReloadPlan()
{
    GetActualPlanPtr().Reload();
}

void UndoLast(UndoClient* client)
{
    GetUndoRegistry().Undo(KeyOf(client));
}

void RedoLast(UndoClient* client)
{
    GetUndoRegistry().Redo(KeyOf(client));
}

bool CanUndo(UndoClient* client)
{
    return GetUndoRegistry().CanUndo(KeyOf(client));
}

bool CanRedo(UndoClient* client)
{
    return GetUndoRegistry().CanRedo(KeyOf(client));
}

void ApplyUndoLevel(int depth)
{
    // A negative depth becomes 0 instead of wrapping to a huge unsigned value.
    SetUndoDepth(depth > 0 ? static_cast<unsigned>(depth) : 0u);
}

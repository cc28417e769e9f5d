/*
 * Turns an untyped drag payload back into its type T and lets the graphic under the cursor pick
 * the drop rule. CanDrop asks for an answer and Drop builds the command, both from the same
 * context.
 */
#include "dragdrop/PlanItemDropHandler.h"

#include "core/catalogues/VagtType.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Task.h"
#include "dragdrop/DoDrop.h"
#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/TryCanDrop.h"
#include "graphics/Graphic.h"

template <class T> DropAnswer PlanItemDropHandler<T>::CanDrop(void* payload, POINT rowPoint, POINT startPoint)
{
    // Stored before the answer is worked out; Drop ignores its own start point and sets none.
    Context().startPoint = startPoint;
    Graphic* graphic = GraphicAt(rowPoint);
    if (!graphic || !payload) return DropAnswer{};
    // The cast is unchecked: the payload must really point to a T, which depends on the kind the
    // handler is registered under.
    return TryCanDrop<T>(graphic, static_cast<T*>(payload), GetContext()).GetAnswer();
}

template <class T> Command* PlanItemDropHandler<T>::Drop(void* payload, POINT rowPoint, POINT)
{
    Graphic* graphic = GraphicAt(rowPoint);
    if (!graphic || !payload) return nullptr;
    Command* command = nullptr;
    DoDrop<T> drop(static_cast<T*>(payload), GetContext(), &command);
    // The visitor writes through the address of command, which stays null when no rule yields one.
    graphic->Accept(&drop);
    return command;
}

// The method bodies are visible only here, so a further dragged type needs its own line or linking
// fails.
template class PlanItemDropHandler<Assignment<Task, Resource, Time>>;
template class PlanItemDropHandler<Assignment<Resource, Task, Time>>;
template class PlanItemDropHandler<Assignment<Task, Resource, TimeSpan>>;
template class PlanItemDropHandler<Assignment<Resource, Task, TimeSpan>>;
template class PlanItemDropHandler<VagtType>;
template class PlanItemDropHandler<Task>;
template class PlanItemDropHandler<PlanItem<Resource, Task, Time>>;
template class PlanItemDropHandler<PlanItem<Resource, Task, TimeSpan>>;
template class PlanItemDropHandler<DragingProjectActivity<Time>>;
template class PlanItemDropHandler<DragingProjectActivity<TimeSpan>>;

/*
 * Turns the number of a drag kind and an untyped payload into a call of the typed drop rules. Ask
 * and Make share one switch from number to payload type: Ask gives the rule's answer, Make the
 * command a drop would produce, and neither looks at the other. The payload must have the type its
 * number selects, because the cast back from void* checks nothing.
 */
#pragma once

#include "core/catalogues/VagtType.h"
#include "core/framework/Command.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Task.h"
#include "dragdrop/DoDrop.h"
#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/TryCanDrop.h"

#include <memory>

// Asks the drop rules of a drag kind directly of one graphic, as a row's handler does after its
// hit test.
namespace drop_probe
{
template <class T> DropAnswer AskAs(void* payload, Graphic* graphic, const DropContext& context)
{
    return TryCanDrop<T>(graphic, static_cast<T*>(payload), context).GetAnswer();
}
template <class T>
std::unique_ptr<Command> MakeAs(void* payload, Graphic* graphic, const DropContext& context)
{
    // Stays null when the visit sets no command, and the caller then gets an empty pointer; a
    // command that is set belongs to the caller.
    Command* command = nullptr;
    DoDrop<T> drop(static_cast<T*>(payload), context, &command);
    graphic->Accept(&drop);
    return std::unique_ptr<Command>(command);
}

// Call is instantiated for each payload type in the switch, and all its Run functions must return
// the same type, as auto allows only one.
template <template <class> class Call, class... Args> auto ByKind(int kind, Args&&... args)
{
    switch (kind) {
    case 1:
        return Call<Assignment<Task, Resource, Time>>::Run(args...);
    case 2:
        return Call<Assignment<Resource, Task, Time>>::Run(args...);
    case 3:
        return Call<Assignment<Task, Resource, TimeSpan>>::Run(args...);
    case 4:
        return Call<Assignment<Resource, Task, TimeSpan>>::Run(args...);
    case 5:
        return Call<VagtType>::Run(args...);
    case 6:
        return Call<Task>::Run(args...);
    case 10:
        return Call<PlanItem<Resource, Task, Time>>::Run(args...);
    case 11:
        return Call<PlanItem<Resource, Task, TimeSpan>>::Run(args...);
    case 12:
        return Call<DragingProjectActivity<Time>>::Run(args...);
    default:
        // Kind 13 of the tests ends here, and so does a number without a case, its payload then
        // taken for a template drag.
        return Call<DragingProjectActivity<TimeSpan>>::Run(args...);
    }
}
template <class T> struct AskCall {
    static DropAnswer Run(void* payload, Graphic* graphic, const DropContext& context)
    {
        return AskAs<T>(payload, graphic, context);
    }
};
template <class T> struct MakeCall {
    static std::unique_ptr<Command> Run(void* payload, Graphic* graphic, const DropContext& context)
    {
        return MakeAs<T>(payload, graphic, context);
    }
};

inline DropAnswer Ask(int kind, void* payload, Graphic* graphic, const DropContext& context)
{
    return ByKind<AskCall>(kind, payload, graphic, context);
}
inline std::unique_ptr<Command> Make(int kind, void* payload, Graphic* graphic, const DropContext& context)
{
    return ByKind<MakeCall>(kind, payload, graphic, context);
}
} // namespace drop_probe

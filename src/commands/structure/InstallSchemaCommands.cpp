/*
 * Hands each of the four plan schema kinds, tasks and resources on both time scales, a factory for
 * its synchronisation command. The factories are function pointers, so a schema can make the
 * command without naming its class.
 */
#include "commands/structure/InstallSchemaCommands.h"

#include "commands/structure/SyncSchemaCommandImpl.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

namespace
{
template <class Row, class Other, class TimeT> Command* MakeSync(PlanSchema<Row, Other, TimeT>& schema)
{
    // The caller receives a newly allocated command and has to take ownership of it.
    return new SyncSchemaCommandImpl<Row, Other, TimeT>(&schema);
}

template <class Row, class Other, class TimeT> void Install()
{
    // Merging rows is not among these commands: that factory stays empty.
    PlanSchema<Row, Other, TimeT>::InstallCommandFactories(&MakeSync<Row, Other, TimeT>, nullptr);
}
} // namespace

void InstallSchemaCommands()
{
    Install<Task, Resource, Time>();
    Install<Resource, Task, Time>();
    Install<Task, Resource, TimeSpan>();
    Install<Resource, Task, TimeSpan>();
}

#pragma once

#include "commands/structure/SyncSchemaCommand.h"
#include "core/plan/PlanInstance.h"
#include "core/plan/Structure.h"

#include <memory>

// The synchronisation command of the structure's schema, owned by the caller; null while no
// factory is installed.
template <class Row> std::unique_ptr<SyncSchemaCommand<Row>> TakeSyncCommand(Structure<Row>& structure)
{
    std::unique_ptr<Command> command(structure.CreateSyncCommand());
    if (auto* sync = dynamic_cast<SyncSchemaCommand<Row>*>(command.get())) {
        static_cast<void>(command.release());
        return std::unique_ptr<SyncSchemaCommand<Row>>(sync);
    }
    return nullptr;
}

// The undo context of a structure: the plan instance at the root of its dirty chain.
template <class Row> PlanKey PlanKeyOfStructure(const Structure<Row>& structure)
{
    return PlanKeyOf(dynamic_cast<PlanInstance*>(structure.GetPlanRoot()));
}

#pragma once

#include "commands/structure/SyncSchemaCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Time.h"

#include <memory>

template <class Row> class Structure;

// Takes an employee's resource out of the list and ends its period; discarded while done it
// hands the resource to the structure, which keeps or drops it at the next save.
class StructureRemoveResourceCommand : public Command
{
public:
    StructureRemoveResourceCommand(Structure<Resource>* structure, Resource* resource);
    ~StructureRemoveResourceCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void TakeOut();

    DirtyHandler dirty_;
    Structure<Resource>* structure_;
    Resource* resource_;
    Time oldEnd_;
    Resource* sibling_ = nullptr;
    std::unique_ptr<SyncSchemaCommand<Resource>> sync_;
    int done_ = 0;
};

#pragma once

#include "commands/structure/SyncSchemaCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

template <class Row> class Structure;

// Adds an employee's resource to the duty side, with the employee's generated duties when the
// employee has a work-hour profile; owns the resource while not done.
class StructureAddResourceCommand : public Command
{
public:
    StructureAddResourceCommand(Structure<Resource>* structure, Resource* resource);
    ~StructureAddResourceCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    Structure<Resource>* structure_;
    Resource* resource_;
    Resource* sibling_ = nullptr;
    std::unique_ptr<SyncSchemaCommand<Resource>> sync_;
    std::unique_ptr<Command> generation_;
    int done_ = 0;
};

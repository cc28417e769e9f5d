/*
 * Declares the command that reorders a resource list and remembers the place before and after the
 * move.
 */
#pragma once

#include "commands/structure/SyncSchemaCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

template <class Row> class Structure;

// Takes the order of the resource list from the duty view after a row was moved.
class StructureMoveResourceCommand : public Command
{
public:
    StructureMoveResourceCommand(Structure<Resource>* structure, Resource* resource);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    // Shared by Undo and Redo; a null sibling puts the resource first.
    void PlaceAfter(Resource* sibling);

    DirtyHandler dirty_;
    Structure<Resource>* structure_;
    Resource* resource_;
    // Stays null when the resource was first in the list before the move.
    Resource* oldSibling_ = nullptr;
    Resource* newSibling_ = nullptr;
    std::unique_ptr<SyncSchemaCommand<Resource>> sync_;
    int done_ = 0;
};

/*
 * Takes over an order that the duty views already show: the reorder event lets them relink the
 * resources, and the list is rebuilt from those links. Do records the sibling before and after
 * that event, so that Undo and Redo can place the resource without asking the views, which then
 * rebuild from the list. The command never frees the resource, as the list owns it between the
 * calls.
 */
#include "commands/structure/StructureMoveResourceCommand.h"

#include "commands/structure/PersonAssignedEvent.h"
#include "commands/structure/ResourceStructureChangedEvent.h"
#include "commands/structure/ResourceStructureRebuildEvent.h"
#include "commands/structure/ResourceStructureReorderEvent.h"
#include "commands/structure/ResourceStructureSteps.h"
#include "commands/structure/TakeSyncCommand.h"
#include "core/events/EventBus.h"

using namespace resource_structure;

StructureMoveResourceCommand::StructureMoveResourceCommand(Structure<Resource>* structure, Resource* resource)
    : Command(PlanKeyOfStructure(*structure)), dirty_(*structure), structure_(structure), resource_(resource),
      sync_(TakeSyncCommand(*structure))
{
}

void StructureMoveResourceCommand::PlaceAfter(Resource* sibling)
{
    // Released, not freed, because the same object goes back into the list on the next line.
    static_cast<void>(structure_->Remove(resource_).release());
    InsertAfter(*structure_, resource_, sibling);
    // A later move reads its old sibling from these links, so they must follow the new order.
    RelinkResources(*structure_);
}

int StructureMoveResourceCommand::Do()
{
    // Must come before the event, which overwrites the link. Moving C in A, B, C to directly after
    // A records B here and A below, and the list becomes A, C, B.
    oldSibling_ = resource_->GetPrecedingResource();
    PublishEvent(new ResourceStructureReorderEvent(structure_));
    newSibling_ = resource_->GetPrecedingResource();
    RenumberResources(*structure_);
    if (sync_) sync_->Execute();
    PublishEvent(new PersonAssignedEvent(resource_, resource_->GetPerson()));
    PublishEvent(new ResourceStructureChangedEvent(GetPlanKey()));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

void StructureMoveResourceCommand::Undo()
{
    if (sync_) sync_->Undo();
    PlaceAfter(oldSibling_);
    PublishEvent(new ResourceStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new PersonAssignedEvent(resource_, resource_->GetPerson()));
    dirty_.Restore();
    done_ = 0;
}

void StructureMoveResourceCommand::Redo()
{
    PlaceAfter(newSibling_);
    if (sync_) sync_->Redo();
    PublishEvent(new ResourceStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new PersonAssignedEvent(resource_, resource_->GetPerson()));
    dirty_.Mark();
    done_ = 1;
}

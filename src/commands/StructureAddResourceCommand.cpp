/*
 * Puts a new resource into a resource structure and can take it out and put it back. Do appends
 * it, runs the optional synchronisation command, then generates duties if it can; Redo replays
 * that same synchronisation and those same duties instead of creating new ones. The done_ flag
 * tells who owns the resource: the structure while it is set, this command otherwise.
 */
#include "commands/StructureAddResourceCommand.h"

#include "commands/PersonAssignedEvent.h"
#include "commands/PersonReleasedEvent.h"
#include "commands/ResourceDutyGeneration.h"
#include "commands/ResourceStructureChangedEvent.h"
#include "commands/ResourceStructureRebuildEvent.h"
#include "commands/ResourceStructureReorderEvent.h"
#include "commands/ResourceStructureSteps.h"
#include "commands/TakeSyncCommand.h"
#include "core/EventBus.h"
#include "core/Person.h"

using namespace resource_structure;

StructureAddResourceCommand::StructureAddResourceCommand(Structure<Resource>* structure, Resource* resource)
    : Command(PlanKeyOfStructure(*structure)), dirty_(*structure), structure_(structure), resource_(resource),
      sync_(TakeSyncCommand(*structure))
{
}

StructureAddResourceCommand::~StructureAddResourceCommand()
{
    // The generated duties sit on the row the synchronisation made: they go first.
    generation_.reset();
    sync_.reset();
    // After an Undo, or when Do never ran, the structure does not hold the resource, so it is
    // freed here.
    if (!done_) delete resource_;
}

int StructureAddResourceCommand::Do()
{
    PublishEvent(new ResourceStructureReorderEvent(structure_));
    // Redo inserts behind this resource, so it is noted before the append.
    sibling_ = resource_->GetPrecedingResource();
    structure_->Append(resource_);
    RenumberResources(*structure_);
    if (sync_) sync_->Execute();
    PublishEvent(new PersonAssignedEvent(resource_, resource_->GetPerson()));
    PublishEvent(new ResourceStructureChangedEvent(GetPlanKey()));
    // Duties need a person with a work hour profile and an installed generator, which may still
    // return null.
    if (resource_->GetPerson() && resource_->GetPerson()->GetWorkHourProfile() && ResourceDutyGeneration()) {
        generation_.reset(ResourceDutyGeneration()(resource_));
        if (generation_) generation_->Do();
    }
    dirty_.Mark();
    done_ = 1;
    return 1;
}

void StructureAddResourceCommand::Undo()
{
    // The duties go before the row that the synchronisation made for them is undone.
    if (generation_) generation_->Undo();
    // Remove hands back ownership; release() drops the handle without deleting, since Redo needs
    // the resource again.
    static_cast<void>(structure_->Remove(resource_).release());
    if (sync_) sync_->Undo();
    PublishEvent(new ResourceStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new PersonReleasedEvent(resource_, resource_->GetPerson()));
    dirty_.Restore();
    done_ = 0;
}

void StructureAddResourceCommand::Redo()
{
    InsertAfter(*structure_, resource_, sibling_);
    if (sync_) sync_->Redo();
    if (generation_) generation_->Redo();
    PublishEvent(new ResourceStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new PersonAssignedEvent(resource_, resource_->GetPerson()));
    dirty_.Mark();
    done_ = 1;
}

/*
 * Adds a resource to the list at the place where the duty views show it, and can take it out and
 * put it back. Do gets the place from the links that the views set, while Redo inserts after the
 * sibling recorded then and has the views rebuild. The synchronisation and the duty generation may
 * each be null and are then skipped. The done flag tells the destructor whether the resource is
 * still the command's own.
 */
#include "commands/structure/StructureAddResourceCommand.h"

#include "commands/structure/PersonAssignedEvent.h"
#include "commands/structure/PersonReleasedEvent.h"
#include "commands/structure/ResourceDutyGeneration.h"
#include "commands/structure/ResourceStructureChangedEvent.h"
#include "commands/structure/ResourceStructureRebuildEvent.h"
#include "commands/structure/ResourceStructureReorderEvent.h"
#include "commands/structure/ResourceStructureSteps.h"
#include "commands/structure/TakeSyncCommand.h"
#include "core/catalogues/Person.h"
#include "core/events/EventBus.h"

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
    // While done the list owns the resource, so it is freed here only if the command never ran or
    // was undone.
    if (!done_) delete resource_;
}

int StructureAddResourceCommand::Do()
{
    PublishEvent(new ResourceStructureReorderEvent(structure_));
    // Read after the event, when the views have linked the new row to the one above it; Redo
    // inserts after this sibling.
    sibling_ = resource_->GetPrecedingResource();
    structure_->Append(resource_);
    // Append put the resource last, and the links now move it to its place: with X linked to A and
    // B linked to X, the list A, B, X becomes A, X, B.
    RenumberResources(*structure_);
    if (sync_) sync_->Execute();
    PublishEvent(new PersonAssignedEvent(resource_, resource_->GetPerson()));
    PublishEvent(new ResourceStructureChangedEvent(GetPlanKey()));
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
    // The generated duties go first, while the resource is still in the list.
    if (generation_) generation_->Undo();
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

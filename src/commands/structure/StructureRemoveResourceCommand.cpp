/*
 * Takes a resource out of the list and cuts its period, and can reverse both. The old end is
 * copied when the command is made and the sibling at the start of Do, because Undo needs them
 * after the removal has changed the period and the list. While done the resource is in no list and
 * the command holds it; otherwise the list owns it.
 */
#include "commands/structure/StructureRemoveResourceCommand.h"

#include "commands/structure/PersonAssignedEvent.h"
#include "commands/structure/PersonReleasedEvent.h"
#include "commands/structure/ResourceStructureChangedEvent.h"
#include "commands/structure/ResourceStructureRebuildEvent.h"
#include "commands/structure/ResourceStructureReorderEvent.h"
#include "commands/structure/ResourceStructureSteps.h"
#include "commands/structure/TakeSyncCommand.h"
#include "core/events/EventBus.h"

using namespace resource_structure;

StructureRemoveResourceCommand::StructureRemoveResourceCommand(Structure<Resource>* structure,
                                                               Resource* resource)
    : Command(PlanKeyOfStructure(*structure)), dirty_(*structure), structure_(structure), resource_(resource),
      oldEnd_(resource->GetPeriod().To()), sync_(TakeSyncCommand(*structure))
{
}

StructureRemoveResourceCommand::~StructureRemoveResourceCommand()
{
    sync_.reset();
    // Only a removal still in force passes the resource on; after Undo the list has it again, and
    // a second owner would free it twice.
    if (done_) structure_->Retire(std::unique_ptr<Resource>(resource_));
}

void StructureRemoveResourceCommand::TakeOut()
{
    static_cast<void>(structure_->Remove(resource_).release());
    // With a structure start of 1 June, a period from 1 March to 31 December now ends on 1 June,
    // and one that begins on 1 August becomes empty at 1 August.
    EndAtStructureStart(resource_->GetPeriodRef(), *structure_);
}

int StructureRemoveResourceCommand::Do()
{
    // Read while the resource is still in the list and before the views relink the remaining rows.
    sibling_ = resource_->GetPrecedingResource();
    TakeOut();
    PublishEvent(new ResourceStructureReorderEvent(structure_));
    if (sync_) sync_->Execute();
    PublishEvent(new ResourceStructureChangedEvent(GetPlanKey()));
    PublishEvent(new PersonReleasedEvent(resource_, resource_->GetPerson()));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

void StructureRemoveResourceCommand::Undo()
{
    InsertAfter(*structure_, resource_, sibling_);
    // The cut end cannot be turned back by calculation, so the copy from the constructor is used.
    resource_->GetPeriodRef().ToRef() = oldEnd_;
    if (sync_) sync_->Undo();
    PublishEvent(new ResourceStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new PersonAssignedEvent(resource_, resource_->GetPerson()));
    dirty_.Restore();
    done_ = 0;
}

void StructureRemoveResourceCommand::Redo()
{
    TakeOut();
    if (sync_) sync_->Redo();
    PublishEvent(new ResourceStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new PersonReleasedEvent(resource_, resource_->GetPerson()));
    dirty_.Mark();
    done_ = 1;
}

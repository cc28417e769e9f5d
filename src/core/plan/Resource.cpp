/*
 * Ties a resource to its person. Both constructors end in the first one, which takes exactly one
 * reference, and the destructor gives it back; the person must therefore be non-null and outlive
 * the resource.
 */
#include "core/plan/Resource.h"

#include "core/catalogues/Person.h"

Resource::Resource(Dirty* successor, int id, int sequence, Person* person, const Range<Time>& period)
    : PlanStructureItem(successor), id_(id), person_(person), sequence_(sequence), period_(period)
{
    person_->AddReference();
}

Resource::Resource(Dirty* successor, Person* person, StructureCleanupManager&, const Range<Time>& period)
    : Resource(successor, 0, 0, person, period)
{
}

Resource::~Resource()
{
    person_->DecrementUseCount();
}

const char* Resource::GetName() const
{
    return person_->GetName();
}

const char* Resource::GetShortName() const
{
    return person_->GetShortName();
}

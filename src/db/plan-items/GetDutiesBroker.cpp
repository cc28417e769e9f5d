#include "db/plan-items/GetDutiesBroker.h"

#include "core/catalogues/Person.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/SimpleBuffer.h"
#include "db/plan-items/DutyTables.h"
#include "db/plan-items/LoadedItemPlacement.h"

template <class TimeT>
GetDutiesBroker<TimeT>::GetDutiesBroker(PlanSchema<Resource, Task, TimeT>* schema,
                                        const ResourceLookup* resources,
                                        RequirementsById<Resource, Task, TimeT>* applications,
                                        const char* sql)
    : schema_(schema), resources_(resources), applications_(applications)
{
    RunCreationFor<TimeT>(*this, creating_, CreatePlanDutyTables, CreateTemplateDutyTables);
    BindResults(&itemId_, &resourceId_, &fra_, &til_, &dutyTypeId_, &applicationId_, &entryId_);
    Select(sql);
}

template <class TimeT> int GetDutiesBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void GetDutiesBroker<TimeT>::CreateIt()
{
    Range<TimeT> period;
    Resource* resource = nullptr;
    ItemT* item = loaded_item::PlaceLoadedItem(fra_, til_, *resources_, resourceId_, *schema_, items_,
                                               itemId_, period, resource);
    if (!item) return;
    item->SetDutyTypeId(static_cast<int>(dutyTypeId_));
    // An employee has exactly one requirement of his own.
    ResourceRequirement* entry = nullptr;
    Person* person = resource->GetPerson();
    if (entryId_ != 0 && person && !person->GetRequirements().empty())
        entry = person->GetRequirements().front().get();
    auto* application =
        new Requirement<Resource, Task, TimeT>(item, period, entry, static_cast<int>(applicationId_));
    item->GetRequirements().Append(application);
    (*applications_)[applicationId_] = application;
    AdvanceRowLoadProgress(period.From());
}

template class GetDutiesBroker<Time>;
template class GetDutiesBroker<TimeSpan>;

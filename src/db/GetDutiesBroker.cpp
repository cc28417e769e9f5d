/*
 * Loads duties with their applications into a plan or template schema, the counterpart of the
 * activity loading with resources as rows. The constructor creates the tables, binds the columns
 * and runs the select, and CreateIt places one row's duty on its resource and adds an application.
 * Applications are also entered in the caller's index by id.
 */
#include "db/GetDutiesBroker.h"

#include "core/Person.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "db/DutyTables.h"
#include "db/LoadProgress.h"
#include "db/LoadedItemPlacement.h"
#include "db/SimpleBuffer.h"

template <class TimeT>
GetDutiesBroker<TimeT>::GetDutiesBroker(PlanSchema<Resource, Task, TimeT>* schema,
                                        const ResourceLookup* resources,
                                        RequirementsById<Resource, Task, TimeT>* applications,
                                        const char* sql)
    : schema_(schema), resources_(resources), applications_(applications)
{
    // Creation errors are answered with 0 only between these two assignments, so errors of the
    // select still reach SQLBroker.
    creating_ = 1;
    if constexpr (std::is_same_v<TimeT, Time>)
        CreatePlanDutyTables(*this);
    else
        CreateTemplateDutyTables(*this);
    creating_ = 0;
    // The order of these bindings is the column order the select must deliver.
    BindResult(&itemId_);
    BindResult(&resourceId_);
    BindResult(&fra_);
    BindResult(&til_);
    BindResult(&dutyTypeId_);
    BindResult(&applicationId_);
    BindResult(&entryId_);
    Select(sql);
}

template <class TimeT> int GetDutiesBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

// A row with no readable period, known resource, schema row or item is dropped silently.
template <class TimeT> void GetDutiesBroker<TimeT>::CreateIt()
{
    Range<TimeT> period;
    if (!loaded_item::ReadPeriod(fra_, til_, period)) return;
    Resource* resource = loaded_item::FindRowObject(*resources_, resourceId_, loaded_item::KeyTime(period));
    if (!resource) return;
    PlanSchemaRow<Resource, Task, TimeT>* row = schema_->FindRow(resource);
    if (!row) return;
    ItemT* item = loaded_item::PlaceOnce(items_, itemId_, *row, period);
    if (!item) return;
    // Set again for each row of the same duty, so the last row read decides.
    item->SetDutyTypeId(static_cast<int>(dutyTypeId_));
    // An employee has exactly one requirement of his own.
    ResourceRequirement* entry = nullptr;
    Person* person = resource->GetPerson();
    // The stored entry id is only tested against 0, not searched for: 17 and 18 both give the
    // person's first requirement. Without a person or a requirement the entry stays null.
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

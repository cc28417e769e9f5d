#include "db/plan-items/GetDutiesBroker.h"

#include "core/catalogues/Person.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/plan-items/DutyTables.h"
#include "db/plan-items/LoadedItemPlacement.h"

#include <type_traits>

void NoteLeftOutDuty(const loaded_item::ItemColumns& columns, const ResourceLookup& resources,
                     PlanLoadGaps& gaps)
{
    // The employee of the duty's row; none where the row is missing.
    const Person* person = nullptr;
    for (auto it = resources.lower_bound({columns.owner, Time()});
         it != resources.end() && it->first.first == columns.owner; ++it)
        if (!person) person = it->second->GetPerson();
    if (!person) return;
    Range<Time> days;
    if (ReadStoredPeriod(columns.fra, columns.til, days, true).empty())
        gaps.dutyDays[person->GetId()].push_back(days);
    else
        gaps.dutiesOnUnknownDays.insert(person->GetId());
}

template <class TimeT>
GetDutiesBroker<TimeT>::GetDutiesBroker(PlanSchema<Resource, Task, TimeT>* schema,
                                        const ResourceLookup* resources,
                                        RequirementsById<Resource, Task, TimeT>* applications,
                                        const char* sql, PlanLoadGaps* gaps)
    : schema_(schema), resources_(resources), applications_(applications), gaps_(gaps)
{
    RunCreationFor<TimeT>(*this, creating_, CreatePlanDutyTables, CreateTemplateDutyTables);
    BindResults(&itemId_, &resourceId_, &fra_, &til_, &dutyTypeId_, &applicationId_, &entryId_);
    Select(sql);
    items_.ReportUnplaced();
    if (!gaps_) return;
    // The work-hour profiles make no duty where a stored one of the employee was left out.
    for (const auto& [id, entry] : items_.Items())
        if (entry.leftOut) NoteLeftOutDuty(entry.columns, *resources_, *gaps_);
}

template <class TimeT> int GetDutiesBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void GetDutiesBroker<TimeT>::CreateIt()
{
    const loaded_item::ItemColumns columns{{itemId_, resourceId_, fra_, til_}, dutyTypeId_};
    if (gaps_ && !IdFault(itemId_).empty()) NoteLeftOutDuty(columns, *resources_, *gaps_);
    auto* entry = items_.Item(columns, *resources_, *schema_,
                              [&](const auto&) { return ReferenceFault("duty type", dutyTypeId_); });
    if (!entry || !items_.NewRequirement(applicationId_)) return;
    ItemT* item = items_.Place(*entry, *schema_);
    if (!item) return;
    item->SetDutyTypeId(static_cast<int>(dutyTypeId_));
    // An employee has exactly one requirement of his own.
    ResourceRequirement* requirement = nullptr;
    Person* person = entry->object->GetPerson();
    if (entryId_ != 0 && person && !person->GetRequirements().empty())
        requirement = person->GetRequirements().front().get();
    const Range<TimeT> period = entry->period;
    auto* application =
        new Requirement<Resource, Task, TimeT>(item, period, requirement, static_cast<int>(applicationId_));
    item->GetRequirements().Append(application);
    (*applications_)[applicationId_] = application;
    AdvanceRowLoadProgress(period.From());
}

template class GetDutiesBroker<Time>;
template class GetDutiesBroker<TimeSpan>;

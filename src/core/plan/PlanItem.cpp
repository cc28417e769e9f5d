#include "core/plan/PlanItem.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/Vacance.h"
#include "core/plan/DutyTypeUse.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

int ComputeVacancyConflict(const Resource* resource, const Range<Time>& period)
{
    const Person* person = resource ? resource->GetPerson() : nullptr;
    if (!person) return 0;
    for (const auto& entry : person->GetVacancies()) {
        const Range<Time>& vacancy = entry.second->GetPeriod();
        if (vacancy.From() < period.To() && period.From() < vacancy.To()) return 1;
    }
    return 0;
}

template <class Row, class Other, class TimeT>
PlanItem<Row, Other, TimeT>::PlanItem(RowT* row, const Range<TimeT>& period, int id)
    : Dirty(row), row_(row), id_(id)
{
    TakeDeletedIds();
    if (SchemaT* schema = GetSchema()) ledger_ = &schema->GetItemLedger();
    if (ledger_) ledger_->Enter(this);
    if constexpr (std::is_same_v<Row, Resource> && std::is_same_v<TimeT, Time>)
        vacancyConflict_ = ComputeVacancyConflict(row->GetItem(), period);
}

template <class Row, class Other, class TimeT> void PlanItem<Row, Other, TimeT>::SetRow(RowT* row)
{
    row_ = row;
    SetNext(row);
    if constexpr (std::is_same_v<Row, Resource> && std::is_same_v<TimeT, Time>)
        vacancyConflict_ = ComputeVacancyConflict(row->GetItem(), GetPeriod());
}

template <class Row, class Other, class TimeT>
PlanItem<Row, Other, TimeT>::PlanItem(RowT* row, const Range<TimeT>& period,
                                      const ResourceRequirementList& entries)
    : PlanItem(row, period, EntriesOf(entries))
{
}

template <class Row, class Other, class TimeT>
PlanItem<Row, Other, TimeT>::PlanItem(RowT* row, const Range<TimeT>& period,
                                      const std::vector<ResourceRequirement*>& entries)
    : PlanItem(row, period, 0)
{
    for (ResourceRequirement* entry : entries)
        requirements_.Append(new RequirementT(this, period, entry, 0));
    if (entries.empty()) requirements_.Append(new RequirementT(this, period, nullptr, 0));
}

template <class Row, class Other, class TimeT> PlanItem<Row, Other, TimeT>::~PlanItem()
{
    if (dutyTypeUse_) dutyTypeUse_->Add(dutyTypeId_, -1);
    requirements_.DeleteAll();
    if (id_ != 0 && deletedPlanItemIds_) deletedPlanItemIds_->push_back(id_);
    if (ledger_) ledger_->Leave(this);
}

template <class Row, class Other, class TimeT> void PlanItem<Row, Other, TimeT>::MarkHeld() const
{
    if (ledger_) ledger_->Hold(this);
}

template <class Row, class Other, class TimeT> void PlanItem<Row, Other, TimeT>::MarkUnheld() const
{
    if (ledger_) ledger_->Release(this);
}

template <class Row, class Other, class TimeT> void PlanItem<Row, Other, TimeT>::TakeDeletedIds()
{
    SchemaT* schema = GetSchema();
    deletedPlanItemIds_ = schema ? schema->GetDeletedPlanItemIds() : nullptr;
    if constexpr (std::is_same_v<Row, Resource>)
        if (schema) dutyTypeUse_ = schema->GetDutyTypeUse();
}

template <class Row, class Other, class TimeT>
void PlanItem<Row, Other, TimeT>::SetDutyTypeId(int id) requires std::is_same_v<Row, Resource>
{
    if (dutyTypeUse_) {
        dutyTypeUse_->Add(dutyTypeId_, -1);
        dutyTypeUse_->Add(id, 1);
    }
    dutyTypeId_ = id;
}

template <class Row, class Other, class TimeT>
Task* PlanItem<Row, Other, TimeT>::GetTask() const requires std::is_same_v<Row, Task>
{
    return row_->GetItem();
}

template <class Row, class Other, class TimeT>
Resource* PlanItem<Row, Other, TimeT>::GetResource() const requires std::is_same_v<Row, Resource>
{
    return row_->GetItem();
}

template <class Row, class Other, class TimeT>
typename PlanItem<Row, Other, TimeT>::SchemaT* PlanItem<Row, Other, TimeT>::GetSchema() const
{
    return row_ ? row_->GetSchema() : nullptr;
}

template <class Row, class Other, class TimeT>
PlanInstance* PlanItem<Row, Other, TimeT>::GetPlanInstance() const
{
    SchemaT* schema = GetSchema();
    return schema ? schema->GetPlanInstance() : nullptr;
}

template <class Row, class Other, class TimeT> Range<TimeT> PlanItem<Row, Other, TimeT>::GetPeriod() const
{
    return requirements_.IsEmpty() ? Range<TimeT>() : requirements_.Front()->GetPeriod();
}

template <class Row, class Other, class TimeT>
void PlanItem<Row, Other, TimeT>::SetProjectActivity(ActivityT* activity)
{
    if (!activity) return;
    if constexpr (std::is_same_v<Row, Task>) {
        activity->AddPlanItem(this);
        activity_ = activity;
    }
    previousActivity_ = nullptr;
}

template <class Row, class Other, class TimeT> void PlanItem<Row, Other, TimeT>::ReleaseProjectActivity()
{
    if (!activity_) return;
    if constexpr (std::is_same_v<Row, Task>) activity_->RemovePlanItem(this);
    previousActivity_ = activity_;
    activity_ = nullptr;
}

template <class Row, class Other, class TimeT>
bool PlanItem<Row, Other, TimeT>::GetStaffing(unsigned& percentage) const requires std::is_same_v<Row, Task>
{
    unsigned staffed = 0;
    unsigned count = 0;
    for (const RequirementT* requirement : requirements_) {
        ++count;
        if (requirement->IsStaffed()) ++staffed;
    }
    percentage = count == 0 ? 0 : staffed * 100 / count;
    return staffed == count;
}

template <class Row, class Other, class TimeT>
bool PlanItem<Row, Other, TimeT>::IsFullyStaffed() const
    requires(std::is_same_v<Row, Resource>&& std::is_same_v<TimeT, Time>)
{
    for (const RequirementT* requirement : requirements_)
        if (!requirement->IsStaffed()) return false;
    return true;
}

template class PlanItem<Task, Resource, Time>;
template class PlanItem<Resource, Task, Time>;
template class PlanItem<Task, Resource, TimeSpan>;
template class PlanItem<Resource, Task, TimeSpan>;

#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"
#include "core/time/Range.h"

#include <memory>
#include <type_traits>

template <class Row, class Other, class TimeT> class Requirement;
template <class ItemT> class PlanItemLedger;
class DutyTypeUse;

// One bar on a schema row: an activity on a task row or a duty on a resource row. It owns one
// requirement per catalogue requirement; its period is that of its first requirement.
template <class Row, class Other, class TimeT> class PlanItem : public Dirty
{
public:
    using RowT = PlanSchemaRow<Row, Other, TimeT>;
    using SchemaT = PlanSchema<Row, Other, TimeT>;
    using RequirementT = Requirement<Row, Other, TimeT>;
    using RequirementList = ptrlist<RequirementT>;
    using ActivityT = ProjectActivity<TimeT>;

    // A loaded item; the loader adds the requirements.
    PlanItem(RowT* row, const Range<TimeT>& period, int id);
    // A new item with one requirement per entry, each over the period. Without entries it gets
    // one requirement without catalogue entry, so that it still has a period.
    PlanItem(RowT* row, const Range<TimeT>& period, const ResourceRequirementList& entries);
    // The same over entries owned elsewhere.
    PlanItem(RowT* row, const Range<TimeT>& period, const std::vector<ResourceRequirement*>& entries);
    PlanItem(const PlanItem&) = delete;
    PlanItem& operator=(const PlanItem&) = delete;
    // Destroys the requirements in order, then a stored item reports its id.
    ~PlanItem() override;

    RowT* GetRow() const { return row_; }
    // The item now lies on the row, whose flag chain it joins; the row's map is the caller's.
    // A duty's vacancy flag follows the row's employee.
    void SetRow(RowT* row);
    Task* GetTask() const requires std::is_same_v<Row, Task>;
    Resource* GetResource() const requires std::is_same_v<Row, Resource>;
    SchemaT* GetSchema() const;
    PlanInstance* GetPlanInstance() const;
    // The period of the first requirement; zero without requirements.
    Range<TimeT> GetPeriod() const;
    RequirementList& GetRequirements() { return requirements_; }
    const RequirementList& GetRequirements() const { return requirements_; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    IdList* GetDeletedPlanItemIds() const { return deletedPlanItemIds_; }
    // A command or gesture that takes the item off the rows holds it until it gives it up again or
    // deletes it; the side's ledger counts the holders, so that a check sees one owner at a time.
    void MarkHeld() const;
    void MarkUnheld() const;

    ActivityT* GetProjectActivity() const { return activity_; }
    ActivityT* GetPreviousProjectActivity() const { return previousActivity_; }
    // Links the item to the activity, which records it under the item's start. Null changes nothing.
    void SetProjectActivity(ActivityT* activity);
    // The activity forgets the item and is kept as the previous one.
    void ReleaseProjectActivity();

    int HasVacancyConflict() const requires(std::is_same_v<Row, Resource>&& std::is_same_v<TimeT, Time>)
    {
        return vacancyConflict_;
    }
    void
    SetVacancyConflict(int conflict) requires(std::is_same_v<Row, Resource>&& std::is_same_v<TimeT, Time>)
    {
        vacancyConflict_ = conflict;
    }
    // The id of the duty type a duty was made of (stamped, drawn or generated from one); 0 for a
    // duty made otherwise, or stored before duties kept their type.
    int GetDutyTypeId() const requires std::is_same_v<Row, Resource> { return dutyTypeId_; }
    void SetDutyTypeId(int id) requires std::is_same_v<Row, Resource>;
    // The truncated percentage of staffed requirements (0 without requirements); true when all are.
    bool GetStaffing(unsigned& percentage) const requires std::is_same_v<Row, Task>;
    bool IsFullyStaffed() const requires(std::is_same_v<Row, Resource>&& std::is_same_v<TimeT, Time>);

private:
    void TakeDeletedIds();

    RowT* row_;
    ActivityT* activity_ = nullptr;
    ActivityT* previousActivity_ = nullptr;
    int vacancyConflict_ = 0;
    int dutyTypeId_ = 0;
    // The use count of the side the duty was made on, which it shares.
    std::shared_ptr<DutyTypeUse> dutyTypeUse_;
    RequirementList requirements_;
    int id_;
    IdList* deletedPlanItemIds_ = nullptr;
    PlanItemLedger<PlanItem>* ledger_ = nullptr;
};

// 1 when a vacancy of the resource's employee overlaps the period strictly, else 0.
int ComputeVacancyConflict(const Resource* resource, const Range<Time>& period);

extern template class PlanItem<Task, Resource, Time>;
extern template class PlanItem<Resource, Task, Time>;
extern template class PlanItem<Task, Resource, TimeSpan>;
extern template class PlanItem<Resource, Task, TimeSpan>;

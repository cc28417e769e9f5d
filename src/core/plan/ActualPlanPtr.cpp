#include "core/plan/ActualPlanPtr.h"

#include "core/catalogues/Person.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/plan/Resource.h"
#include "core/projects/ProgressManager.h"

#include <vector>

namespace
{
// Steps both ends one day at a time (cut to whole days) until the start is a Monday.
void AlignToMonday(Range<Time>& q, int direction)
{
    while (q.From().GetDayOfWeek() != 0) {
        Time from;
        from.SetToDateOf(q.From());
        from.AddDays(direction);
        Time to;
        to.SetToDateOf(q.To());
        to.AddDays(direction);
        q = Range<Time>(from, to);
    }
}

void RunWorkWeek(ActualPlan& plan, Person& person, const Range<Time>& period)
{
    if (!person.GetWorkHourProfile()) return;
    if (auto& generate = GetPlanServiceHooks().generateWorkWeek) generate(plan, person, period);
}

// A plan that the generation modified is announced and saved, so the undo history starts empty.
void SaveIfGenerated(ActualPlan& plan)
{
    if (!plan.IsDirty()) return;
    if (auto& publish = GetPlanServiceHooks().publishPlanChanged) publish(static_cast<PlanInstance*>(&plan));
    plan.Save();
}
} // namespace

ActualPlanPtr::ActualPlanPtr()
{
    GetUndoRegistry();
    GetEventSubscribers();
    GetProgressManager();
}

ActualPlanPtr::~ActualPlanPtr() = default;

void ActualPlanPtr::Open(PlanID& row)
{
    Close();
    plan_ = std::make_unique<ActualPlan>(&row);
    plan_->Load();
    PublishEvent(new OpenPlanEvent);
    if (plan_) ApplyWorkHourProfiles(*plan_, row.period);
}

void ActualPlanPtr::Close()
{
    if (!plan_) return;
    PublishEvent(new ClosePlanEvent);
    plan_->Unload();
    plan_.reset();
}

void ActualPlanPtr::RollBack(int days)
{
    if (!plan_) return;
    Range<Time> q = plan_->GetPlanID()->period;
    AlignToMonday(q, 1);
    ChangePeriod(Range<Time>(q.From().Minus(TimeSpan(days, 0, 0, 0)), q.To().Minus(TimeSpan(days, 0, 0, 0))));
}

void ActualPlanPtr::RollForward(int days)
{
    if (!plan_) return;
    Range<Time> q = plan_->GetPlanID()->period;
    AlignToMonday(q, -1);
    ChangePeriod(Range<Time>(q.From().Plus(TimeSpan(days, 0, 0, 0)), q.To().Plus(TimeSpan(days, 0, 0, 0))));
}

void ActualPlanPtr::Reload()
{
    if (!plan_) return;
    ChangePeriod(plan_->GetPlanID()->period);
}

void ActualPlanPtr::ChangePeriod(const Range<Time>& period)
{
    if (!plan_) return;
    PlanID& row = *plan_->GetPlanID();
    Close();
    const Range<Time> old = row.period;
    row.period = period;
    if (auto& update = GetPlanServiceHooks().updatePlanRecord) update(row);
    Open(row);
    if (!plan_) return;
    const Range<Time> added =
        period.To() >= old.To() ? Range<Time>(old.To(), period.To()) : Range<Time>(period.From(), old.From());
    if (added.From() < added.To()) ApplyWorkHourProfiles(*plan_, added);
}

bool ActualPlanPtr::SaveOpenPlan()
{
    return plan_ && plan_->Save();
}

ActualPlanPtr& GetActualPlanPtr()
{
    static ActualPlanPtr holder;
    return holder;
}

ActualPlan* GetActualPlan()
{
    return GetActualPlanPtr().Get();
}

bool IsNoPlanOpen()
{
    return GetActualPlan() == nullptr;
}

bool IsPlanModified()
{
    ActualPlan* plan = GetActualPlan();
    return plan && plan->IsDirty();
}

int IsPlanBusy(ActualPlan& plan)
{
    return plan.IsBusy();
}

void OpenPlan(PlanID& row)
{
    GetActualPlanPtr().Open(row);
}

void ClosePlan()
{
    GetActualPlanPtr().Close();
}

bool SaveOpenPlan()
{
    return GetActualPlanPtr().SaveOpenPlan();
}

void ApplyWorkHourProfiles(ActualPlan& plan, const Range<Time>& period)
{
    // Collected first: the generation runs commands on the plan.
    std::vector<Person*> persons;
    for (auto* resource : plan.GetDutySchema().GetStructure())
        if (resource && resource->GetPerson()) persons.push_back(resource->GetPerson());
    for (Person* person : persons)
        RunWorkWeek(plan, *person, period);
    SaveIfGenerated(plan);
}

void ApplyWorkHourProfile(ActualPlan& plan, Person& person, const Range<Time>& period)
{
    RunWorkWeek(plan, person, period);
    SaveIfGenerated(plan);
}

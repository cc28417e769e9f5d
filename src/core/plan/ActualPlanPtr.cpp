#include "core/plan/ActualPlanPtr.h"

#include "core/catalogues/Person.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/ResourceSituationChangedEvent.h"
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

// Not on a day where the load left out a stored duty of the employee: the generation would put a
// second duty beside the one it could not read.
void RunWorkWeek(ActualPlan& plan, Person& person, const Range<Time>& period)
{
    if (!person.GetWorkHourProfile()) return;
    auto& generate = GetPlanServiceHooks().generateWorkWeek;
    if (!generate) return;
    for (const Range<Time>& days : plan.LoadGaps().FreeDaysOf(person.GetId(), period))
        generate(plan, person, days);
}

void Tell(const PlanID& row, const PlanLoadGaps& gaps)
{
    if (auto& tell = GetPlanServiceHooks().tellLoadGaps) tell(row, gaps);
}

// A plan that the generation modified is announced and saved, so the undo history starts empty.
// The generation ran silent and its announcement comes after its commands, so the staff figures,
// which rebuild after a command that announced a change, are told once more here.
void SaveIfGenerated(ActualPlan& plan)
{
    if (!plan.IsDirty()) return;
    if (auto& publish = GetPlanServiceHooks().publishPlanChanged) publish(static_cast<PlanInstance*>(&plan));
    PublishEvent(new ResourceSituationChangedEvent);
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
    PlanLoadGaps refused;
    refused.failure = row.PeriodFault();
    if (!refused.failure.empty()) return Tell(row, refused);
    plan_ = std::make_unique<ActualPlan>(&row);
    plan_->Load();
    if (!plan_->LoadGaps().failure.empty()) {
        // Half a plan would be saved over the rows it could not read.
        refused = plan_->LoadGaps();
        plan_->Unload();
        plan_.reset();
        return Tell(row, refused);
    }
    PublishEvent(new OpenPlanEvent);
    if (plan_) ApplyWorkHourProfiles(*plan_, row.period);
    if (plan_ && plan_->LoadGaps().AnyLines()) Tell(row, plan_->LoadGaps());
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
    PlanLoadGaps refused;
    refused.failure = PlanID::PeriodFault(period);
    // The plan stays as it is, over the period it has.
    if (!refused.failure.empty()) {
        PlanID moved = row;
        moved.period = period;
        return Tell(moved, refused);
    }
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

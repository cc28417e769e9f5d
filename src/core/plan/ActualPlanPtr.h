#pragma once

#include "core/framework/CleanupClient.h"
#include "core/framework/Singelton.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>

class ActualPlan;
class Person;
class PlanID;

// The holder of the one open plan. Everything reaches the open plan through it.
class ActualPlanPtr : public Singelton<ActualPlanPtr>, public CleanupClient
{
public:
    // Builds the services the plan uses first, so that they outlive a plan left open at exit.
    ActualPlanPtr();
    ~ActualPlanPtr();

    ActualPlan* Get() const { return plan_.get(); }
    // Builds, loads and announces the plan over the row, then applies the work-hour profiles
    // over its whole period. A plan still open is closed first.
    void Open(PlanID& row);
    // Announces the close and destroys the plan without saving; nothing when none is open.
    void Close();
    // Aligns the period to a Monday (forward for back, backward for forward) and moves it by
    // the given days, the length of the next-coarser resolution.
    void RollBack(int days);
    void RollForward(int days);
    // Reopens over the same period, discarding unsaved changes.
    void Reload();
    // Writes the row with the new period, reopens, and applies the work-hour profiles once
    // more over the part that was added.
    void ChangePeriod(const Range<Time>& period);
    // False when no plan is open or the save failed.
    bool SaveOpenPlan();
    void Cleanup() override { Close(); }

private:
    std::unique_ptr<ActualPlan> plan_;
};

ActualPlanPtr& GetActualPlanPtr();

ActualPlan* GetActualPlan();
bool IsNoPlanOpen();
// False when no plan is open, else the open plan's modified flag.
bool IsPlanModified();
int IsPlanBusy(ActualPlan& plan);
void OpenPlan(PlanID& row);
void ClosePlan();
bool SaveOpenPlan();

// Runs the work-week generation of every employee of the duty side who has a work-hour profile
// over the period; a plan modified by it is announced and saved at once.
void ApplyWorkHourProfiles(ActualPlan& plan, const Range<Time>& period);
// The same for one employee.
void ApplyWorkHourProfile(ActualPlan& plan, Person& person, const Range<Time>& period);

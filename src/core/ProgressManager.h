#pragma once

#include "core/Singelton.h"
#include "core/Time.h"

class ActualPlan;

// Keeps the plan whose progress the views show and the progress date the user picked; the open
// plan attaches itself when it has been loaded and detaches when it closes.
class ProgressManager : public Singelton<ProgressManager>
{
public:
    // Takes the plan and forgets any progress date or selected project.
    void AttachPlan(ActualPlan* plan)
    {
        plan_ = plan;
        progressDate_ = Time();
    }
    void DetachPlan()
    {
        plan_ = nullptr;
        progressDate_ = Time();
    }
    ActualPlan* GetPlan() const { return plan_; }

    // A progress date is set and is the date.
    bool IsProgressDate(const Time& date) const { return progressDate_.IsSet() && progressDate_ == date; }
    // Clears the progress date when it is the date, else sets it to the date; then announces the
    // change of what the project bars show.
    void ToggleProgressDate(const Time& date);

private:
    ActualPlan* plan_ = nullptr;
    Time progressDate_;
};

ProgressManager& GetProgressManager();

#pragma once

#include "core/framework/ModelForward.h"
#include "core/framework/Singelton.h"
#include "core/time/Time.h"

#include <functional>

class ActualPlan;

// Keeps the progress date the user picked, the plan it belongs to and whether the display is
// restricted to one project, and tells the project bars whether to show an activity's progress.
// The open plan attaches itself when it has been loaded and detaches when it closes.
class ProgressManager : public Singelton<ProgressManager>
{
public:
    // Writes the progress reported by the work sheets from the first day to the second into the
    // activities' reported records.
    using Registrar = std::function<void(ActualPlan& plan, const Time& from, const Time& to)>;

    // Both forget the progress date and the restriction.
    void OnPlanOpened(ActualPlan* plan);
    void OnPlanClosed();
    ActualPlan* GetPlan() const { return plan_; }

    // A progress date is set and is the date.
    bool IsProgressDate(const Time& date) const { return progressDate_.IsSet() && progressDate_ == date; }
    const Time& GetProgressDate() const { return progressDate_; }
    // Clears the progress date when it is the date, else sets it and registers the reported
    // progress up to it; then every bar is asked again.
    void SetProgressDate(const Time& date);
    // The restriction to the project; announced to the bars while a progress date is set.
    void SetProjectRestriction(int on, Project<Time>* project);
    bool HasRestrictingProject() const { return restrictingProject_ != nullptr; }
    // The restriction is switched on (the project list's progress button).
    int IsShowingProgress() const { return restrictionOn_; }
    bool ShowsProgress(ProjectActivity<Time>& activity) const;

    // What the project list's new selection changes: the projects whose bars must be asked
    // again, or every bar.
    struct Selection {
        Project<Time>* previous = nullptr;
        Project<Time>* next = nullptr;
        bool everyBar = false;
    };
    // Follows the selection while the restriction is on and a progress date is set.
    Selection OnProjectSelected(Project<Time>* project);

    void SetRegistrar(Registrar registrar) { registrar_ = std::move(registrar); }

private:
    ActualPlan* plan_ = nullptr;
    Time progressDate_;
    Project<Time>* restrictingProject_ = nullptr;
    int restrictionOn_ = 0;
    Registrar registrar_;
};

ProgressManager& GetProgressManager();

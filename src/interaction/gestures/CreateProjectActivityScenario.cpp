/*
 * Supplies the activity-specific parts of the day band: its limits, its box and the command for a
 * release. The base class tracks the drag and calls Commit only for a band that counts at least
 * one day. Commit posts exactly one command, and the row's free space decides which.
 */
#include "interaction/gestures/CreateProjectActivityScenario.h"

#include "commands/activities/AddProjectActivityAbeCommand.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/activity-dates/ActivityDays.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "views/planview/IPlanView.h"

#include <string>

namespace
{
constexpr int BoxWidthPixels = 28;
} // namespace

template <class TimeT>
CreateProjectActivityScenario<TimeT>::CreateProjectActivityScenario(IPlanView* view,
                                                                    ScenarioActivated* activation,
                                                                    Project<TimeT>* project, RowT* row)
    : DayBandScenario<TimeT>(view, activation), project_(project), row_(row)
{
}

template <class TimeT>
typename CreateProjectActivityScenario<TimeT>::Days CreateProjectActivityScenario<TimeT>::AllowedDays() const
{
    // Limits the band itself, while RowPeriod limits the cursor; the two come from different row
    // calls and need not be equal.
    return row_->GetPlanDays();
}

template <class TimeT>
typename CreateProjectActivityScenario<TimeT>::Days CreateProjectActivityScenario<TimeT>::RowPeriod() const
{
    return row_->GetPeriod();
}

template <class TimeT> int CreateProjectActivityScenario<TimeT>::BoxWidth()
{
    // A fixed width will do, as the box shows only a number.
    return BoxWidthPixels;
}

template <class TimeT> std::string CreateProjectActivityScenario<TimeT>::InfoText() const
{
    return std::to_string(this->GetDayCount());
}

template <class TimeT> void CreateProjectActivityScenario<TimeT>::Commit()
{
    const Days& range = this->GetRange();
    // The whole span from the first to the last day is tested, with any weekends inside it,
    // whatever the weekend flag says.
    if (row_->CanPlace(activity_days::DaysSpan(range)))
        this->GetView()->PostCommand(
            new AddProjectActivityCommand<TimeT>(row_, project_, range, this->GetIgnoreWeekends()));
    else
        this->GetView()->PostCommand(
            new AddProjectActivityAbeCommand<TimeT>(row_, project_, range, this->GetDayCount()));
}

template class CreateProjectActivityScenario<Time>;
template class CreateProjectActivityScenario<TimeSpan>;

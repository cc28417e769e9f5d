#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/gestures/DayBandScenario.h"

// Draws a new activity of the project in PERT mode along an empty part of a task row, the length
// in days in the box beside the moving end. The release adds the activity on the row over the
// band's days when they fit the row's free gap there, else as an Abe of that length; one undo
// step either way.
template <class TimeT> class CreateProjectActivityScenario : public DayBandScenario<TimeT>
{
public:
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;
    using typename DayBandScenario<TimeT>::Days;

    CreateProjectActivityScenario(IPlanView* view, ScenarioActivated* activation, Project<TimeT>* project,
                                  RowT* row);

protected:
    Days AllowedDays() const override;
    Days RowPeriod() const override;
    int BoxWidth() override;
    std::string InfoText() const override;
    void Commit() override;

private:
    Project<TimeT>* project_; // not owned
    RowT* row_;               // not owned
};

extern template class CreateProjectActivityScenario<Time>;
extern template class CreateProjectActivityScenario<TimeSpan>;

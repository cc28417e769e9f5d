#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/gestures/DayBandScenario.h"

class VagtType;

// The duty pen's band along an employee row, with the duty type's title and the number of days
// that get a duty in the box above it. The release adds one duty of the type on each of those
// days as one undo step, unless the duties would not all fit the row's free gap. Only a move onto
// another day than the last counts, and before the first the last is the earliest day: a first
// move inside a template's day 0 adds nothing, one inside a plan day adds that day.
template <class TimeT> class CreateDutySetScenario : public DayBandScenario<TimeT>
{
public:
    using RowT = PlanSchemaRow<Resource, Task, TimeT>;
    using typename DayBandScenario<TimeT>::Days;

    CreateDutySetScenario(IPlanView* view, ScenarioActivated* activation, VagtType* dutyType, RowT* row);

protected:
    Days AllowedDays() const override;
    Days RowPeriod() const override;
    int BoxWidth() override;
    std::string InfoText() const override;
    void Commit() override;

private:
    VagtType* dutyType_; // not owned
    RowT* row_;          // not owned
};

// The band gesture of an employee row's picture, for its view's scenario handler, which owns it.
template <class TimeT>
CreateDutySetScenario<TimeT>* NewCreateDutySetScenario(IPlanView* view, ScenarioActivated* activation,
                                                       VagtType* dutyType,
                                                       typename CreateDutySetScenario<TimeT>::RowT* row)
{
    return new CreateDutySetScenario<TimeT>(view, activation, dutyType, row);
}

extern template class CreateDutySetScenario<Time>;
extern template class CreateDutySetScenario<TimeSpan>;

/*
 * Supplies the duty-specific parts of the day band: its limits, its box and what a release does.
 * The base class tracks the days and calls these hooks; Commit then reads the range and the
 * weekend flag back from it and posts one command for the whole band.
 */
#include "interaction/gestures/CreateDutySetScenario.h"

#include "commands/plan-items/AddDutySetCommand.h"
#include "core/catalogues/VagtType.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CWnd.h"
#include "views/planview/IPlanView.h"

namespace
{
constexpr int BoxPadding = 28;
} // namespace

template <class TimeT>
CreateDutySetScenario<TimeT>::CreateDutySetScenario(IPlanView* view, ScenarioActivated* activation,
                                                    VagtType* dutyType, RowT* row)
    : DayBandScenario<TimeT>(view, activation, false), dutyType_(dutyType), row_(row)
{
}

template <class TimeT>
typename CreateDutySetScenario<TimeT>::Days CreateDutySetScenario<TimeT>::AllowedDays() const
{
    return row_->GetPeriod();
}

template <class TimeT>
typename CreateDutySetScenario<TimeT>::Days CreateDutySetScenario<TimeT>::RowPeriod() const
{
    return row_->GetPeriod();
}

template <class TimeT> int CreateDutySetScenario<TimeT>::BoxWidth()
{
    CClientDC dc(this->GetView()->GetWindow());
    // Only the title is measured, so the padding has to hold the " : " and the number that
    // InfoText appends.
    return dc.GetTextExtent(std::string(dutyType_->GetTitle())).cx + BoxPadding;
}

template <class TimeT> std::string CreateDutySetScenario<TimeT>::InfoText() const
{
    return std::string(dutyType_->GetTitle()) + " : " + std::to_string(this->GetDayCount());
}

template <class TimeT> void CreateDutySetScenario<TimeT>::Commit()
{
    using Set = AddDutySetCommand<TimeT>;
    const Days& range = this->GetRange();
    const int allDays = this->GetIgnoreWeekends();
    if (!Set::HasDutyPeriod(dutyType_)) return;
    // The test takes the span the duties would cover, not the bare days of the band; if that does
    // not fit, nothing is posted.
    if (!row_->CanPlace(Set::CoveredSpan(dutyType_, range, allDays))) return;
    this->GetView()->PostCommand(new Set(row_, dutyType_, range, allDays));
}

template class CreateDutySetScenario<Time>;
template class CreateDutySetScenario<TimeSpan>;

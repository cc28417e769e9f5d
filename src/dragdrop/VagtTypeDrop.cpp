/*
 * Decides whether a duty type can be placed on a row at the dropped time and, if asked to build,
 * prepares the command that adds it. Collect does both in one pass; the caller then reads CanDrop
 * and TakeCommand.
 */
#include "dragdrop/VagtTypeDrop.h"

#include "commands/ActivityDays.h"
#include "commands/AddPlanItemCommand.h"
#include "core/Person.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/VagtType.h"
#include "graphics/PlanPicture.h"

#include <type_traits>
#include <utility>

namespace
{
// Rounds down, also below zero, where plain division would round towards day 0: 1439 gives 0, -1
// gives -1, -1440 gives -1 and -1441 gives -2.
int FloorDays(int minutes)
{
    return minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
}

Time DayStart(int day, const Time*)
{
    return Time::FromMinutes(day * 1440);
}

TimeSpan DayStart(int day, const TimeSpan*)
{
    return TimeSpan(day, 0, 0, 0);
}

} // namespace

template <class Row, class Other, class TimeT>
int VagtTypeDrop::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    if constexpr (std::is_same_v<Row, Resource>) {
        auto* row = picture->GetRow();
        if (!row || !row->GetItem() || !dutyType_) return 1;
        // The null pointer is never read; its type alone picks the DayStart for plan or template
        // time.
        const TimeT day = DayStart(FloorDays(minutes_), static_cast<const TimeT*>(nullptr));
        const Range<TimeT> period(day.Plus(dutyType_->GetPeriod().From()),
                                  day.Plus(dutyType_->GetPeriod().To()));
        const Range<Day<TimeT>>& shown = row->GetPeriod();
        if (!(period.From() < period.To()) || day < activity_days::StartOf(shown.From()) ||
            !(day < activity_days::StartOf(shown.To())) || row->Find(period.From()) || !row->CanPlace(period))
            return 1;
        canDrop_ = 1;
        if (build_)
            command_ = new AddPlanItemCommand<Resource, Task, TimeT>(
                row, period, row->GetItem()->GetPerson()->GetRequirements(), nullptr);
    }
    return 1;
}

Command* VagtTypeDrop::TakeCommand()
{
    return std::exchange(command_, nullptr);
}

// Instantiates the visits here, where the body of Collect is visible.
template class RowPictureVisitor<VagtTypeDrop>;

#include "dragdrop/DoTryCopySelection.h"

#include "core/PlanItem.h"
#include "core/Resource.h"
#include "core/Task.h"
#include "dragdrop/DoReturnResource.h"
#include "dragdrop/DoReturnTask.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/SelectedDays.h"
#include "graphics/Graphic.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtPicture.h"

namespace
{
template <class Row, class Other>
int Fits(const PlanSchemaRow<Row, Other, Time>& source, Row* target, int first, int last, int offset)
{
    const auto* targetRow = target ? source.GetSchema()->FindRow(target) : nullptr;
    if (!targetRow) return 0;
    int fits = 1;
    ForEachItemStartingIn(source, SelectedDays(source, first, last), [&](PlanItem<Row, Other, Time>* item) {
        const Range<Time> moved = ShiftedByDays(item->GetPeriod(), offset);
        for (const auto& entry : *targetRow)
            if (entry.second->GetPeriod().Intersects(moved)) fits = 0;
    });
    return fits;
}

template <class Result, class Finder> Result* TargetOf(PlanItemRep* target)
{
    Result* found = nullptr;
    Finder finder(&found);
    if (target && target->GetPicture()) target->GetPicture()->Accept(&finder);
    return found;
}
} // namespace

int DoTryCopySelection::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (!picture->GetRow()) return 1;
    Task* task = TargetOf<Task, DoReturnTask>(target_);
    if (task != picture->GetRow()->GetItem()) return 0;
    return Fits(*picture->GetRow(), task, first_, last_, offset_);
}

int DoTryCopySelection::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    if (!picture->GetRow()) return 1;
    return Fits(*picture->GetRow(), TargetOf<Resource, DoReturnResource>(target_), first_, last_, offset_);
}

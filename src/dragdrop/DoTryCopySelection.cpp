/*
 * Tests a copy without placing anything: the dropped-on row is looked up in the source row's own
 * schema, then the shifted period of each selected item is compared with every item already in
 * that row.
 */
#include "dragdrop/DoTryCopySelection.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "dragdrop/CopyTarget.h"
#include "dragdrop/SelectedDays.h"

#include <type_traits>

template <class Row, class Other, class TimeT>
int DoTryCopySelection::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    const auto* source = picture->GetRow();
    // A picture without a row raises no objection to the copy.
    if (!source) return 1;
    Row* target = CopyTargetOf<Row>(target_);
    if (std::is_same_v<Row, Task> && target != source->GetItem()) return 0;
    const auto* targetRow = target ? source->GetSchema()->FindRow(target) : nullptr;
    if (!targetRow) return 0;
    int fits = 1;
    ForEachItemStartingIn(*source, SelectedDays(*source, first_, last_),
                          [&](PlanItem<Row, Other, TimeT>* item) {
                              const Range<TimeT> moved = MovedByDays(*source, item->GetPeriod(), offset_);
                              // Nothing is left out of the comparison, so along one row an item
                              // can collide with a copied one.
                              for (const auto& entry : *targetRow)
                                  if (entry.second->GetPeriod().Intersects(moved)) fits = 0;
                          });
    return fits;
}

template class RowPictureVisitor<DoTryCopySelection>;

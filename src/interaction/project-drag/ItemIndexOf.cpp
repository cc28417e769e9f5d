/*
 * Finds the grid row of an activity in two steps: the activity gives its task row, then a visitor
 * walks the picture tree for the picture of that row. Rows are matched by address.
 */
#include "interaction/project-drag/ItemIndexOf.h"

#include "core/plan/PlanItem.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectActivityVisitor.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/PlanActivityPicture.h"

namespace
{
// An Abe stands in a row of its own; any other activity in the row of its plan items.
class IsAbe : public ProjectActivityVisitor<Time>
{
public:
    int VisitAbe(ProjectActivityAbe<Time>&) override { return 1; }
};

const ItemIndexOf::RowT* RowOf(ProjectActivity<Time>* activity)
{
    IsAbe abe;
    if (activity->Accept(abe)) return activity->GetRow();
    const auto& items = activity->PlanItemsRef();
    // The last entry in the container's order decides the row; an activity without plan items has
    // none.
    return items.empty() ? nullptr : items.rbegin()->second->GetRow();
}
} // namespace

int ItemIndexOf::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (picture->GetRow() != row_) return 0;
    index_ = picture->GetItemKey();
    return 1;
}

int ItemIndexOfRow(Graphic* tree, ProjectActivity<Time>* activity)
{
    if (!tree || !activity) return -1;
    const ItemIndexOf::RowT* row = RowOf(activity);
    if (!row) return -1;
    ItemIndexOf find(row);
    tree->AcceptAll(&find);
    // Still -1 when the walk met no picture of the row.
    return find.GetIndex();
}

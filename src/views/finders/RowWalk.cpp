/*
 * Walks a view's picture either to find one row or to visit what lies outside the rows. In the
 * search, the finder's answer only prunes the descent, while the found pointer, which the finder
 * itself sets, ends the walk.
 */
#include "views/finders/RowWalk.h"

#include "graphics/Graphic.h"
#include "graphics/Visitor.h"

namespace
{
// Answers 1 at a row picture of either side, plan or template.
class IsRow : public Visitor
{
public:
    int VisitPlanActivityPicture(PlanActivityPicture*) override { return 1; }
    int VisitTemplateActivityPicture(TemplateActivityPicture*) override { return 1; }
    int VisitPlanVagtPicture(PlanVagtPicture*) override { return 1; }
    int VisitTemplateVagtPicture(TemplateVagtPicture*) override { return 1; }
};

void WalkRowsOnly(Graphic* graphic, Visitor& finder, Graphic* const& found)
{
    // Nonzero means "do not enter", not "found". With rows A, B, C and B sought, A answers 1 but
    // the loop goes on; B sets found, and C is not visited.
    if (graphic->Accept(&finder)) return;
    for (Graphic* child : graphic->GetChildren()) {
        WalkRowsOnly(child, finder, found);
        if (found) return;
    }
}
} // namespace

void WalkForRow(Graphic* picture, Visitor& finder, Graphic* const& found, RowWalk walk)
{
    if (!picture) return;
    if (walk == RowWalk::Everything)
        picture->AcceptAll(&finder);
    else
        WalkRowsOnly(picture, finder, found);
}

int AcceptAllButRows(Graphic* picture, Visitor& visitor)
{
    if (!picture) return 0;
    if (picture->Accept(&visitor)) return 1;
    IsRow row;
    // The row test comes first, so the visitor meets neither a row nor its bars. Only direct
    // children are tested.
    for (Graphic* child : picture->GetChildren())
        if (!child->Accept(&row) && child->AcceptAll(&visitor)) return 1;
    return 0;
}

/*
 * Finds the bar of one Abe by pointer identity and deletes it.
 */
#include "views/behaviours/RemoveProjectAbeVisitor.h"

#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"

namespace
{
template <class Bar, class Abe> int DeleteIfShows(Bar* bar, Abe* abe)
{
    // The null test keeps the unset kind from matching a bar that has no Abe.
    if (!abe || bar->GetAbe() != abe) return 0;
    bar->Delete();
    return 1;
}
} // namespace

int RemoveProjectAbeVisitor::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    return DeleteIfShows(bar, planAbe_);
}

int RemoveProjectAbeVisitor::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar)
{
    return DeleteIfShows(bar, templateAbe_);
}

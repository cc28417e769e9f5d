/*
 * Finds the item key of the bar that shows a given activity. CalculateItemIndex sends a visitor
 * through the graphic tree; each visit method passes its bar's activity to Found, which stores the
 * key on a match.
 */
#include "interaction/project-drag/DoCalculateItemIndex.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "graphics/Graphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

template <class TimeT> int DoCalculateItemIndex<TimeT>::Found(const void* shown, Graphic* bar)
{
    // Compares addresses, not contents; a bar without an activity never matches.
    if (!activity_ || shown != activity_) return 0;
    index_ = bar->GetItemKey();
    return 1;
}

template <class TimeT> int DoCalculateItemIndex<TimeT>::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    return Found(static_cast<const ProjectActivity<Time>*>(graphic->GetActivity()), graphic);
}

template <class TimeT>
int DoCalculateItemIndex<TimeT>::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic)
{
    // The conversion to the base type has to come before the one to void*: a base part can have
    // another address than the whole object, and Found sees only the raw address.
    return Found(static_cast<const ProjectActivity<Time>*>(graphic->GetAbe()), graphic);
}

template <class TimeT>
int DoCalculateItemIndex<TimeT>::VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic)
{
    return Found(static_cast<const ProjectActivity<TimeSpan>*>(graphic->GetActivity()), graphic);
}

template <class TimeT>
int DoCalculateItemIndex<TimeT>::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* graphic)
{
    return Found(static_cast<const ProjectActivity<TimeSpan>*>(graphic->GetAbe()), graphic);
}

template <class TimeT> int CalculateItemIndex(Graphic* tree, ProjectActivity<TimeT>* activity)
{
    // Without a tree or an activity there is nothing to search, and the answer is -1.
    if (!tree || !activity) return -1;
    DoCalculateItemIndex<TimeT> find(activity);
    tree->AcceptAll(&find);
    return find.GetIndex();
}

template class DoCalculateItemIndex<Time>;
template class DoCalculateItemIndex<TimeSpan>;
template int CalculateItemIndex<Time>(Graphic*, ProjectActivity<Time>*);
template int CalculateItemIndex<TimeSpan>(Graphic*, ProjectActivity<TimeSpan>*);

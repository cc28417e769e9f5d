/*
 * Turns a visited project activity into the matching bar and adds it to the target. The visit
 * method gives the kind of activity, and the time type chooses between the plan and the template
 * graphic.
 */
#include "graphics/projects/DoCreateProjectActivityGraphic.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

template <class TimeT> int DoCreateProjectActivityGraphic<TimeT>::VisitAbe(ProjectActivityAbe<TimeT>& abe)
{
    // The choice is made at compile time, because each graphic takes activities of one time type
    // only and the other branch would not compile.
    if constexpr (std::is_same_v<TimeT, Time>)
        target_->AddChild(new PlanProjectAbeGraphic(&abe));
    else
        target_->AddChild(new TemplateProjectAbeGraphic(&abe));
    return 1;
}

template <class TimeT>
int DoCreateProjectActivityGraphic<TimeT>::VisitProjectActivity(ProjectActivity<TimeT>& activity)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        target_->AddChild(new PlanProjectGraphic(&activity));
    else
        target_->AddChild(new TemplateProjectGraphic(&activity));
    return 1;
}

// The method bodies live here, so both time types are instantiated for users of the header.
template class DoCreateProjectActivityGraphic<Time>;
template class DoCreateProjectActivityGraphic<TimeSpan>;

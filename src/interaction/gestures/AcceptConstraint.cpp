/*
 * Decides in its constructor whether a bar can be the target of a new constraint: the bar calls
 * back the visit method for its kind, and Check stores it as the result if its tests pass. A
 * caller only has to construct the object and read GetResult.
 */
#include "interaction/gestures/AcceptConstraint.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/Graphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

#include <type_traits>

template <class TimeT>
AcceptConstraint<TimeT>::AcceptConstraint(Graphic* bar, ProjectActivity<TimeT>* source) : source_(source)
{
    bar->Accept(this);
}

template <class TimeT> int AcceptConstraint<TimeT>::Check(Graphic* bar, ProjectActivity<TimeT>* target)
{
    // The tests below use the target and the shared project, so a missing target or a foreign
    // project is turned away first.
    if (!target || target->GetProject() != source_->GetProject()) return 0;
    if (!source_->CanPrecede(target)) return 0;
    if (!source_->GetProject()->CanLink(source_, target)) return 0;
    result_ = bar;
    return 1;
}

template <class TimeT> int AcceptConstraint<TimeT>::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        return Check(bar, bar->GetActivity());
    else
        return 0;
}

template <class TimeT> int AcceptConstraint<TimeT>::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    if constexpr (std::is_same_v<TimeT, TimeSpan>)
        return Check(bar, bar->GetActivity());
    else
        return 0;
}

template class AcceptConstraint<Time>;
template class AcceptConstraint<TimeSpan>;

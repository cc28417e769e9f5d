/*
 * Turns a bar and a source activity into a command linking the two. All the work happens in the
 * constructor: the bar calls back the visit method for its kind, which hands its activity to
 * Build, and TakeResult then gives the command away.
 */
#include "interaction/gestures/ConfigureConstraintCommand.h"

#include "commands/projects/CreateConstraintCommand.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/Graphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

#include <type_traits>

template <class TimeT>
ConfigureConstraintCommand<TimeT>::ConfigureConstraintCommand(Graphic* bar, ProjectActivity<TimeT>* source)
    : source_(source)
{
    bar->Accept(this);
}

template <class TimeT> ConfigureConstraintCommand<TimeT>::~ConfigureConstraintCommand() = default;

template <class TimeT> std::unique_ptr<Command> ConfigureConstraintCommand<TimeT>::TakeResult()
{
    return std::move(result_);
}

template <class TimeT> int ConfigureConstraintCommand<TimeT>::Build(ProjectActivity<TimeT>* target)
{
    // The target may be null or of another project; the source must not be null, since it is
    // dereferenced unchecked.
    if (!target || target->GetProject() != source_->GetProject()) return 0;
    if (!source_->GetProject()->CanLink(source_, target)) return 0;
    result_ = std::make_unique<CreateConstraintCommand<TimeT>>(source_, target);
    return 1;
}

template <class TimeT> int ConfigureConstraintCommand<TimeT>::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    // In the TimeSpan instantiation this branch is discarded, so a plan bar yields no command
    // there.
    if constexpr (std::is_same_v<TimeT, Time>)
        return Build(bar->GetActivity());
    else
        return 0;
}

template <class TimeT>
int ConfigureConstraintCommand<TimeT>::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    if constexpr (std::is_same_v<TimeT, TimeSpan>)
        return Build(bar->GetActivity());
    else
        return 0;
}

template class ConfigureConstraintCommand<Time>;
template class ConfigureConstraintCommand<TimeSpan>;

#include "core/projects/ProjectActivityDecorator.h"

#include "core/projects/Project.h"

template <class TimeT>
ProjectActivityDecorator<TimeT>::ProjectActivityDecorator(Base* wrapped)
    : Base(wrapped->GetProject()), wrapped_(wrapped)
{
    ++wrapped_->UseCountRef();
}

template <class TimeT> ProjectActivityDecorator<TimeT>::~ProjectActivityDecorator()
{
    // Out of every project list, and no other decorator wraps it: it belongs to nobody else.
    if (--wrapped_->UseCountRef() == 0 && swappedIn_) delete wrapped_;
}

template <class TimeT> void ProjectActivityDecorator<TimeT>::SwapIn()
{
    // The wrapped activity is now owned through this decorator.
    static_cast<void>(this->GetProject()->RemoveActivity(wrapped_).release());
    this->GetProject()->AddActivity(this);
    swappedIn_ = 1;
}

template <class TimeT> void ProjectActivityDecorator<TimeT>::SwapOut()
{
    // The project's list owned this decorator; whoever called this owns it now.
    static_cast<void>(this->GetProject()->RemoveActivity(this).release());
    this->GetProject()->AddActivity(wrapped_);
    swappedIn_ = 0;
}

template class ProjectActivityDecorator<Time>;
template class ProjectActivityDecorator<TimeSpan>;

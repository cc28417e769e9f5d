#pragma once

template <class TimeT> class ProjectActivity;
template <class TimeT> class ProjectActivityDecorator;
template <class TimeT> class ProjectActivityAbe;

// Double dispatch over the kinds of project activity; every visit answers 0 here.
template <class TimeT> class ProjectActivityVisitor
{
public:
    virtual ~ProjectActivityVisitor() = default;
    virtual int VisitAbe(ProjectActivityAbe<TimeT>&) { return 0; }
    virtual int VisitDecorator(ProjectActivityDecorator<TimeT>&) { return 0; }
    virtual int VisitProjectActivity(ProjectActivity<TimeT>&) { return 0; }
};

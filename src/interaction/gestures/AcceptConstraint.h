#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;

// Whether a bar may follow the source by a new constraint: an activity bar of the view's own
// kind, in the source's project, not the source, not yet a direct successor, and closing no loop
// along the chain of first predecessors. Abe bars are refused.
template <class TimeT> class AcceptConstraint : public Visitor
{
public:
    AcceptConstraint(Graphic* bar, ProjectActivity<TimeT>* source);

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic*) override { return 0; }

    // The accepted bar, or none.
    Graphic* GetResult() const { return result_; }

private:
    int Check(Graphic* bar, ProjectActivity<TimeT>* target);

    ProjectActivity<TimeT>* source_; // not owned
    Graphic* result_ = nullptr;
};

extern template class AcceptConstraint<Time>;
extern template class AcceptConstraint<TimeSpan>;

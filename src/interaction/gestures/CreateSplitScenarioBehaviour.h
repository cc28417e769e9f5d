/*
 * Chooses a split behaviour by which visit method is called and delivers it through a reference,
 * so the caller reads its own pointer afterwards.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"
#include "interaction/gestures/SplitScenarioBehaviour.h"

#include <memory>

// Picks the split gesture's behaviour by the kind of activity it visits.
template <class TimeT> class CreateSplitScenarioBehaviour : public ProjectActivityVisitor<TimeT>
{
public:
    explicit CreateSplitScenarioBehaviour(std::unique_ptr<SplitScenarioBehaviour<TimeT>>& behaviour)
        : behaviour_(behaviour)
    {
    }

    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override;
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override;

private:
    // Refers to the caller's pointer, which must outlive this visitor and owns the behaviour.
    std::unique_ptr<SplitScenarioBehaviour<TimeT>>& behaviour_;
};

extern template class CreateSplitScenarioBehaviour<Time>;
extern template class CreateSplitScenarioBehaviour<TimeSpan>;

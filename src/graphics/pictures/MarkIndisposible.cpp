#include "graphics/pictures/MarkIndisposible.h"

#include "core/plan/PlanPeriode.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanNotDisposibleGraphic.h"
#include "graphics/pictures/RemovePlanNotDisposibleGraphic.h"

#include <vector>

MarkIndisposible::MarkIndisposible(Graphic* root, PlanInstance* plan, Task* task) : plan_(plan), task_(task)
{
    if (root) root->AcceptAll(this);
}

// Answers 1: the picture's list has changed under the walk.
int MarkIndisposible::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (!picture->GetRow() || picture->GetRow()->GetItem() != task_) return 0;
    {
        RemovePlanNotDisposibleGraphic remove;
        picture->AcceptAll(&remove);
    }
    // Each goes to the front, so the latest ends first: add them from the last period back.
    std::vector<PlanPeriode*> periods;
    for (const auto& entry : task_->GetPlanPeriods())
        periods.push_back(&*entry.second);
    for (auto it = periods.rbegin(); it != periods.rend(); ++it)
        picture->AddChildFront(new PlanNotDisposibleGraphic(plan_, task_, *it));
    resultKey_ = picture->GetItemKey();
    return 1;
}

int RebuildNotDisposibleGraphics(Graphic* root, PlanInstance* plan, Task* task)
{
    return MarkIndisposible(root, plan, task).GetResultKey();
}

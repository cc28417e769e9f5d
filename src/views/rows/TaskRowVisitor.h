#pragma once

#include "views/rows/PlanItemRepBehaviourVisitor.h"

class Task;

// A visitor that acts the same on the four task-row kinds, with the row's task; other rows are
// left alone.
class TaskRowVisitor : public PlanItemRepBehaviourVisitor
{
public:
    void VisitTemplateRootActivityItem(TemplateRootActivityItemBehaviour& row) override;
    void VisitPlanRootActivityItem(PlanRootActivityItemBehaviour& row) override;
    void VisitTemplateLeafActivityItem(TemplateLeafActivityItemBehaviour& row) override;
    void VisitPlanLeafActivityItem(PlanLeafActivityItemBehaviour& row) override;

protected:
    virtual void VisitTaskOfRow(Task* task) = 0;
};

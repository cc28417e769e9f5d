/*
 * Brings four kinds of activity row, root or leaf and template or plan, down to one call of
 * VisitTaskOfRow with the row's task. An implementation of that method therefore need not tell the
 * kinds apart.
 */
#include "views/TaskRowVisitor.h"

#include "views/PlanLeafActivityItemBehaviour.h"
#include "views/PlanRootActivityItemBehaviour.h"
#include "views/TemplateLeafActivityItemBehaviour.h"
#include "views/TemplateRootActivityItemBehaviour.h"

void TaskRowVisitor::VisitTemplateRootActivityItem(TemplateRootActivityItemBehaviour& row)
{
    VisitTaskOfRow(row.GetTask());
}
void TaskRowVisitor::VisitPlanRootActivityItem(PlanRootActivityItemBehaviour& row)
{
    VisitTaskOfRow(row.GetTask());
}
void TaskRowVisitor::VisitTemplateLeafActivityItem(TemplateLeafActivityItemBehaviour& row)
{
    VisitTaskOfRow(row.GetTask());
}
void TaskRowVisitor::VisitPlanLeafActivityItem(PlanLeafActivityItemBehaviour& row)
{
    VisitTaskOfRow(row.GetTask());
}

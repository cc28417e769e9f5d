/*
 * Funnels the four task row classes into VisitTaskOfRow, so that a derived visitor handles just a
 * task, whether the row is root or leaf, plan or template. Rows of other kinds never reach it,
 * which leaves a derived visitor's result at its initial value.
 */
#include "views/rows/TaskRowVisitor.h"

#include "views/rows/PlanLeafActivityItemBehaviour.h"
#include "views/rows/PlanRootActivityItemBehaviour.h"
#include "views/rows/TemplateLeafActivityItemBehaviour.h"
#include "views/rows/TemplateRootActivityItemBehaviour.h"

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

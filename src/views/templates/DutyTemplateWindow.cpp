/*
 * Adapts the shared template view to duties. InitGrid passes the duty sizes on to the shared
 * setup, which also attaches the plan; once attached, the rows are walked with a resource visitor.
 */
#include "views/templates/DutyTemplateWindow.h"

#include "app/settings/Options.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/ResourceStructureVisitor.h"
#include "views/planview/BuildPlanViews.h"

const char* DutyTemplateWindow::GetDragHint()
{
    return "ESC: cancel operation";
}

const char* DutyTemplateWindow::GetResizeHint()
{
    return "Resize a Duty. ESC: cancel operation";
}

const char* DutyTemplateWindow::GetMoveHint()
{
    return "Move a Duty. ESC: cancel operation";
}

void DutyTemplateWindow::InitGrid()
{
    const Options& options = GetOptions();
    InitTemplateGrid(options.GetDutyRowHeaderWidth(), options.GetVagtRowHeaderHeight());
}

PlanViewBehaviour* DutyTemplateWindow::CreateViewBehaviour()
{
    return BuildDutyTemplateView(plan_, this);
}

void DutyTemplateWindow::OnPlanAttached()
{
    // The visitor is a local object, so nothing may keep its address after the walk.
    ResourceStructureVisitor visitor;
    VisitRows(&visitor);
}

#include "graphics/DoRunDefaultPopupMenuCmd.h"

#include "controls/PopupMenuCommand.h"
#include "graphics/EditProgressMenuCommand.h"
#include "graphics/PlanAbsoluteConstraintGraphic.h"
#include "graphics/PlanConstraintGraphic.h"
#include "graphics/PlanDecisionPointGraphic.h"
#include "graphics/PlanDecisionWarningFlagGraphic.h"
#include "graphics/PlanProjectActivityNoteFlagGraphic.h"
#include "graphics/PlanProjectActivityProgressGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/ProgressIndicatorGraphic.h"
#include "graphics/SelectionGraphic.h"
#include "graphics/TemplateConstraintGraphic.h"
#include "graphics/TemplateDecisionPointGraphic.h"
#include "graphics/TemplateProjectGraphic.h"

#include <memory>

int DoRunDefaultPopupMenuCmd::VisitSelectionGraphic(SelectionGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::Run(PopupMenuCommand* command)
{
    const std::unique_ptr<PopupMenuCommand> entry(command);
    if (!entry) return 0;
    entry->Execute();
    return 1;
}

int DoRunDefaultPopupMenuCmd::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanProjectActivityNoteFlagGraphic(
    PlanProjectActivityNoteFlagGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}
int DoRunDefaultPopupMenuCmd::VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic* graphic)
{
    return Run(graphic->CreateDefaultMenuCommand());
}
int DoRunDefaultPopupMenuCmd::VisitProgressIndicatorGraphic(ProgressIndicatorGraphic* graphic)
{
    return Run(NewEditProgressMenuCommand(graphic->GetProgress()));
}
int DoRunDefaultPopupMenuCmd::VisitPlanProjectActivityProgressGraphic(
    PlanProjectActivityProgressGraphic* graphic)
{
    return Run(NewEditProgressMenuCommand(graphic->GetProgress()));
}

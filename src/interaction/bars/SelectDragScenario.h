#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"
#include "platform/win/base/WinTypes.h"

class IPlanView;
class Scenario;
class ScenarioActivated;

// Chooses what a press on a plan activity's bar drags: the whole project, or with TAB held the
// activity alone; for an Abe the other way round. Used once, on the stack.
class SelectDragScenario : public ProjectActivityVisitor<Time>
{
public:
    SelectDragScenario(IPlanView* view, ScenarioActivated* activation, int x, int y)
        : view_(view), activation_(activation), x_(x), y_(y)
    {
    }

    int VisitProjectActivity(ProjectActivity<Time>& activity) override;
    int VisitAbe(ProjectActivityAbe<Time>& abe) override;

    // Owned by the caller; null before a visit.
    Scenario* GetResult() const { return result_; }

private:
    Scenario* DragProject(ProjectActivity<Time>& activity);
    Scenario* DragActivity(ProjectActivity<Time>& activity);

    IPlanView* view_;               // not owned
    ScenarioActivated* activation_; // handed to the scenario made
    int x_;
    int y_;
    Scenario* result_ = nullptr;
};

// The drag of a press on a plan activity; an activity that may not move gets the box that says why.
Scenario* CreateSelectDragScenario(IPlanView* view, ScenarioActivated* activation,
                                   ProjectActivity<Time>* activity, int x, int y);
// The drag of a press on a template activity: its template project goes with it.
Scenario* CreateDragTemplateActivityScenario(IPlanView* view, ScenarioActivated* activation,
                                             ProjectActivity<TimeSpan>* activity, int x, int y);

#pragma once

// The activity plan's way of showing projects. Only the project-mode flag exists so far; the
// switches of the project list and the PERT view come with the plan views.
class PlanProjectModeManager
{
public:
    int IsProjectMode() const { return projectMode_; }
    void SetProjectMode(int on) { projectMode_ = on; }

private:
    int projectMode_ = 1;
};

PlanProjectModeManager& GetPlanProjectModeManager();
int IsProjectMode();

#pragma once

#include "core/plan/ProjectTemplateID.h"

#include <functional>
#include <random>
#include <vector>

class IPlanView;
class ProjectTemplateFrameWindow;
class TaskType;
class TemplatePlan;

// A planner's use of project templates: windows opened beside the panes, edited with the same
// gestures as the panes, saved, undone, switched to PERT or the pen, cleared, and their bars dragged
// onto the activity plan, where a new project comes out of them.
class TemplateActions
{
public:
    // Three stored templates on the team: "Quay" of two linked activities, "Jetty" with an Abe,
    // "Wharf" a chain without gaps with an Abe in it.
    TemplateActions(std::mt19937& random, TaskType* team);
    ~TemplateActions();
    TemplateActions(const TemplateActions&) = delete;
    TemplateActions& operator=(const TemplateActions&) = delete;

    // One thing done with a template window; gesture runs a random gesture on the given view.
    void Act(IPlanView& activities, const std::function<void(IPlanView&)>& gesture);
    // The plans of the windows open now, for the checks after each step.
    std::vector<TemplatePlan*> OpenPlans();
    // The views of the open windows.
    std::vector<IPlanView*> OpenViews();
    // Closes every window without a question.
    void CloseAll();

    int opened = 0;
    int dropped = 0;

private:
    ProjectTemplateFrameWindow* AnyOpen();
    void Open(IPlanView& activities);
    void Command(ProjectTemplateFrameWindow& window);
    void DropOntoPlan(ProjectTemplateFrameWindow& window, IPlanView& activities);

    std::mt19937& random_;
    std::vector<ProjectTemplateID> stored_;
};

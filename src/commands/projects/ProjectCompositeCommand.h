#pragma once

#include "commands/composite/CompositeCommand.h"
#include "commands/projects/PlanProjectChangedEvent.h"
#include "commands/projects/PostProjectMovedEvent.h"
#include "commands/projects/PreProjectMovedEvent.h"
#include "commands/projects/TemplateProjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/ModelForward.h"
#include "platform/win/base/Geometry.h"

#include <type_traits>

// A gesture on the activities of one project as one undo step, framed by the events that let
// the activity views repaint the area before and after the change.
template <class TimeT> class ProjectCompositeCommand : public CompositeCommand
{
public:
    // The plan key is the plan instance of the project's plan.
    explicit ProjectCompositeCommand(Project<TimeT>* project)
        : ProjectCompositeCommand(project, PlanKeyOf(project->GetPlanInstance()))
    {
    }
    ProjectCompositeCommand(Project<TimeT>* project, PlanKey planKey)
        : CompositeCommand(planKey), project_(project)
    {
    }

    void BeforeHook() override { PublishEvent(new PreProjectMovedEvent(GetPlanKey(), &area_)); }

    void AfterHook() override
    {
        if constexpr (std::is_same_v<TimeT, Time>)
            PublishEvent(new PlanProjectChangedEvent(project_));
        else
            PublishEvent(new TemplateProjectChangedEvent(project_));
        PublishEvent(new PostProjectMovedEvent(GetPlanKey(), area_));
    }

    Project<TimeT>* GetProject() const { return project_; }
    const RECT& GetArea() const { return area_; }

private:
    Project<TimeT>* project_;
    // Written by the views of the plan on PreProjectMovedEvent; empty until the first one does.
    RECT area_{0, 0, 0, 0};
};

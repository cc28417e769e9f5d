#pragma once

#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/RefusedPlanItems.h"
#include "commands/projects/PlanProjectChangedEvent.h"
#include "commands/projects/PostProjectMovedEvent.h"
#include "commands/projects/PreProjectMovedEvent.h"
#include "commands/projects/TemplateProjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/ModelForward.h"
#include "core/framework/StatusProgress.h"
#include "platform/win/base/Geometry.h"

#include <type_traits>

// A gesture on the activities of one project as one undo step, framed by the events that let
// the activity views repaint the area before and after the change. It changes the project as a
// whole or not at all: a child that refuses (a bar whose day its row holds, a move that finds too
// few days) takes back the children before it, the step answers 0, and the status bar says why.
template <class TimeT> class ProjectCompositeCommand : public CompositeCommand
{
public:
    // The plan key is the plan instance of the project's plan.
    explicit ProjectCompositeCommand(Project<TimeT>* project)
        : ProjectCompositeCommand(project, PlanKeyOf(project->GetPlanInstance()))
    {
    }
    ProjectCompositeCommand(Project<TimeT>* project, PlanKey planKey)
        : CompositeCommand(planKey, Refusal::Whole), project_(project)
    {
    }

    int Do() override
    {
        const int done = CompositeCommand::Do();
        // The bars the gesture could not put back leave the plan once its children have met them.
        refused_.Detach();
        if (WasRefused()) TellRefusal();
        return done;
    }

    // The bars the gesture that made the command could not put back on their rows, owned and
    // freed by the command: its children may name them.
    void KeepRefused(RefusedPlanItems<TimeT>&& refused) { refused_.Take(std::move(refused)); }

    // What the user reads when a child refused and the project stayed as it was.
    static constexpr const char* RefusalText =
        "Nothing changed: not every bar of the project found a free day on its row.";
    // The status bar tells it; a drop that has a message of its own gives that instead.
    virtual void TellRefusal() { PublishStatusBarFeedback(RefusalText); }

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
    RefusedPlanItems<TimeT> refused_;
};

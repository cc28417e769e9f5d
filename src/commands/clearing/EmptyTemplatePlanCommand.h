#pragma once

#include "commands/clearing/ActivitySideClearer.h"
#include "commands/clearing/CounterpartRelease.h"
#include "core/framework/Command.h"

#include <memory>

class TemplatePlan;

// Empties a project template in one undo step: its activities' plan items and its project go
// aside, and one fresh empty project with the template's id, title and site takes the place, as
// every project template has one. The duty-side counterparts of the cleared pairs become open
// time. Owns the fresh project while undone and what it took out while done.
class EmptyTemplatePlanCommand : public Command
{
public:
    explicit EmptyTemplatePlanCommand(TemplatePlan* plan);
    ~EmptyTemplatePlanCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ActivitySideClearer<TimeSpan>& GetActivitySide() const { return activitySide_; }
    Project<TimeSpan>* GetFreshProject() const { return freshProject_; }

private:
    void Apply();
    void PublishChanged();

    ActivitySideClearer<TimeSpan> activitySide_;
    TemplatePlan* template_;
    std::unique_ptr<Project<TimeSpan>> fresh_;
    Project<TimeSpan>* freshProject_;
    int done_ = 0;
    CounterpartRelease<Task, Resource, TimeSpan> counterparts_;
};

#pragma once

#include "core/ModelForward.h"
#include "views/DropProjectBehaviour.h"

// A project template dropped on the plan: the project of the grabbed template activity becomes a
// new plan project. The commands that build it are not there yet, so no command is made.
class DropTemplateProjectBehaviour : public DropProjectBehaviour
{
public:
    explicit DropTemplateProjectBehaviour(ProjectActivity<TimeSpan>* activity);

    CompositeCommand* GetCommand() override { return nullptr; }
    int IsMove() override { return 0; }
    Project<Time>* GetCreatedProject() override { return nullptr; }

    // The template project dropped.
    Project<TimeSpan>* GetProject() const { return project_; }

private:
    Project<TimeSpan>* project_; // not owned
};

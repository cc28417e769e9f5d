#pragma once

#include "core/framework/ModelForward.h"
#include "views/behaviours/DropProjectBehaviour.h"

// A project template dropped on the plan: the project of the grabbed template activity becomes a
// new plan project. The first command is the one that enters the new project in the open plan;
// the drag feedback adds its activities and constraints.
class DropTemplateProjectBehaviour : public DropProjectBehaviour
{
public:
    explicit DropTemplateProjectBehaviour(ProjectActivity<TimeSpan>* activity);
    // The composite went out as the drop's command and holds the new project: neither is deleted.
    ~DropTemplateProjectBehaviour() override = default;

    // Made on the first call; "Get template" loaded the template's materials already.
    CompositeCommand* GetCommand() override;
    int IsMove() override { return 0; }
    // Null before the first GetCommand.
    Project<Time>* GetCreatedProject() override { return created_; }

    // The template project dropped.
    Project<TimeSpan>* GetTemplateProject() const { return project_; }

private:
    Project<TimeSpan>* project_;       // not owned
    Project<Time>* created_ = nullptr; // owned by the command made
    CompositeCommand* command_ = nullptr;
};

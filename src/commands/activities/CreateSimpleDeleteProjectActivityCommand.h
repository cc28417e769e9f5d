#pragma once

#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"

#include <memory>

// Builds the per-activity step of a project delete: the plain one or the Abe one.
class CreateSimpleDeleteProjectActivityCommand : public ProjectActivityVisitor<Time>
{
public:
    explicit CreateSimpleDeleteProjectActivityCommand(ProjectActivity<Time>* activity);

    int VisitAbe(ProjectActivityAbe<Time>& abe) override;
    int VisitProjectActivity(ProjectActivity<Time>& activity) override;

    std::unique_ptr<Command> TakeCommand() { return std::move(command_); }

private:
    std::unique_ptr<Command> command_;
};

#pragma once

#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"

#include <memory>

// Builds the delete that fits the visited activity: the plain one or the Abe one; any other
// kind of activity leaves it without a command.
template <class TimeT> class DoCreateDeleteProjectActivityCommand : public ProjectActivityVisitor<TimeT>
{
public:
    explicit DoCreateDeleteProjectActivityCommand(int quiet) : quiet_(quiet) {}

    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override;
    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override;

    // The built command, handed out once; null when none was built.
    std::unique_ptr<Command> TakeCommand() { return std::move(command_); }

private:
    int quiet_;
    std::unique_ptr<Command> command_;
};

extern template class DoCreateDeleteProjectActivityCommand<Time>;
extern template class DoCreateDeleteProjectActivityCommand<TimeSpan>;

#pragma once

#include "core/Command.h"
#include "core/ModelForward.h"
#include "core/ProjectActivityVisitor.h"

#include <memory>

// Builds the divide for the kind of activity it visits: a plain activity or an activity shown in
// another project; other kinds yield none.
template <class TimeT> class CreateDivideProjectActivityCommand : public ProjectActivityVisitor<TimeT>
{
public:
    explicit CreateDivideProjectActivityCommand(ProjectActivity<TimeT>* activity);

    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override;
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override;

    // Handed to the caller; none for a kind that is not divided.
    std::unique_ptr<Command> TakeCommand() { return std::move(result_); }

private:
    std::unique_ptr<Command> result_;
};

extern template class CreateDivideProjectActivityCommand<Time>;

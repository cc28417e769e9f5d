#pragma once

#include "commands/activity-dates/DividedActivities.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"

#include <memory>

// Builds the divide for the kind of activity it visits: a plain activity or an activity shown in
// another project; other kinds yield none.
template <class TimeT> class CreateDivideProjectActivityCommand : public ProjectActivityVisitor<TimeT>
{
public:
    // Divides made for one change share the record of what they divide.
    explicit CreateDivideProjectActivityCommand(ProjectActivity<TimeT>* activity,
                                                SharedDividedActivities<TimeT> together = nullptr);

    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override;
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override;

    // Handed to the caller; none for a kind that is not divided.
    std::unique_ptr<Command> TakeCommand() { return std::move(result_); }

private:
    std::unique_ptr<Command> result_;
    SharedDividedActivities<TimeT> together_;
};

extern template class CreateDivideProjectActivityCommand<Time>;

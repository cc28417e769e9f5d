#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"

class ResourceRequirement;

// Takes a competence requirement from an activity to its removed ones, deleting the matching
// requirement of each plan item with the duty-side counterparts of its assigned pieces. A plan
// item whose only requirement that is gets an open one of no competence requirement instead.
template <class TimeT> class DeleteProjectActivityCompetenceRequirementCommand : public Command
{
public:
    DeleteProjectActivityCompetenceRequirementCommand(ProjectActivity<TimeT>* activity,
                                                      ResourceRequirement* requirement);

    int Do() override;
    void Undo() override;
    void Redo() override;

private:
    // The children, for the bars as they are when the command first runs.
    void Plan();
    void Retire();

    ProjectActivity<TimeT>* activity_; // not owned
    ResourceRequirement* requirement_; // owned by one of the activity's two lists
    ChildCommands children_;
    bool planned_ = false;
};

extern template class DeleteProjectActivityCompetenceRequirementCommand<Time>;
extern template class DeleteProjectActivityCompetenceRequirementCommand<TimeSpan>;

#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"

#include <memory>

// Gives an activity a new competence requirement "Standard" over the competences, and each of its
// plan items a requirement for it.
template <class TimeT> class CreateProjectActivityCompetenceRequirementCommand : public Command
{
public:
    CreateProjectActivityCompetenceRequirementCommand(ProjectActivity<TimeT>* activity,
                                                      const ResourceRequirement::QualificationList& accepted);
    ~CreateProjectActivityCompetenceRequirementCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Enter();

    ProjectActivity<TimeT>* activity_; // not owned
    ResourceRequirement* requirement_;
    // Owned while not done: done is when the plan holds it instead.
    std::unique_ptr<ResourceRequirement> owned_;
    ChildCommands children_;
};

extern template class CreateProjectActivityCompetenceRequirementCommand<Time>;
extern template class CreateProjectActivityCompetenceRequirementCommand<TimeSpan>;

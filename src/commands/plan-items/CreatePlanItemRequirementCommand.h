#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

class ResourceRequirement;
template <class Row, class Other, class TimeT> class Requirement;

// Gives a plan item a requirement for the competence requirement, open over the item's period.
template <class Task, class Resource, class TimeT> class CreatePlanItemRequirementCommand : public Command
{
public:
    using PlanItemT = PlanItem<Task, Resource, TimeT>;
    using RequirementT = Requirement<Task, Resource, TimeT>;

    CreatePlanItemRequirementCommand(PlanItemT* item, ResourceRequirement* entry);
    ~CreatePlanItemRequirementCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }

private:
    DirtyHandler dirty_;
    PlanItemT* item_; // not owned
    RequirementT* requirement_;
    // Owned while not done: done is when the plan holds it instead.
    std::unique_ptr<RequirementT> owned_;
};

extern template class CreatePlanItemRequirementCommand<Task, Resource, Time>;
extern template class CreatePlanItemRequirementCommand<Task, Resource, TimeSpan>;

/*
 * Builds one requirement up front and then passes it back and forth between the command and the
 * activity's list. Construction also prepares a child command per plan item, all pointing at that
 * same requirement. Do and Redo first enter the requirement into the activity and count its
 * competences as used, then run the children; Undo goes the opposite way.
 */
#include "commands/activities/CreateProjectActivityCompetenceRequirementCommand.h"

#include "commands/plan-items/CreatePlanItemRequirementCommand.h"
#include "core/catalogues/Qualification.h"
#include "core/plan/PlanItem.h"
#include "core/projects/ProjectActivity.h"

#include <algorithm>

template <class TimeT>
CreateProjectActivityCompetenceRequirementCommand<TimeT>::CreateProjectActivityCompetenceRequirementCommand(
    ProjectActivity<TimeT>* activity, const ResourceRequirement::QualificationList& accepted)
    : Command(PlanKeyOf(activity->GetPlanInstance())), activity_(activity),
      owned_(std::make_unique<ResourceRequirement>(0, "Standard"))
{
    // Set here and not in the initializer list: requirement_ is declared before owned_, so it
    // would be initialized while owned_ is still unconstructed. The raw pointer stays usable after
    // owned_ has been moved from.
    requirement_ = owned_.get();
    requirement_->GetAccepted() = accepted;
    // The children are fixed at construction, so a plan item the activity gains later has none
    // here.
    for (const auto& [start, item] : activity_->PlanItemsRef())
        children_.Add(
            std::make_unique<CreatePlanItemRequirementCommand<Task, Resource, TimeT>>(item, requirement_));
}

template <class TimeT>
CreateProjectActivityCompetenceRequirementCommand<
    TimeT>::~CreateProjectActivityCompetenceRequirementCommand() = default;

template <class TimeT> void CreateProjectActivityCompetenceRequirementCommand<TimeT>::Enter()
{
    // From here owned_ is null, so the loop below must go through requirement_.
    activity_->RequirementsRef().push_back(std::move(owned_));
    for (Qualification* competence : requirement_->GetAccepted())
        competence->AddReference();
}

template <class TimeT> int CreateProjectActivityCompetenceRequirementCommand<TimeT>::Do()
{
    Enter();
    // Its children (requirements and their counterparts) do not refuse.
    static_cast<void>(children_.DoAll());
    return 1;
}

template <class TimeT> void CreateProjectActivityCompetenceRequirementCommand<TimeT>::Redo()
{
    Enter();
    static_cast<void>(children_.RedoAll());
}

template <class TimeT> void CreateProjectActivityCompetenceRequirementCommand<TimeT>::Undo()
{
    // The children go first, while the requirement they refer to is still in the activity's list.
    children_.UndoAll();
    ResourceRequirementList& list = activity_->RequirementsRef();
    // Looked up by address, since the requirement need not be the last entry any more.
    const auto it = std::find_if(list.begin(), list.end(),
                                 [this](const auto& entry) { return entry.get() == requirement_; });
    if (it != list.end()) {
        owned_ = std::move(*it);
        list.erase(it);
    }
    // Balances the references Enter took, one for each accepted entry.
    for (Qualification* competence : requirement_->GetAccepted())
        competence->DecrementUseCount();
}

template class CreateProjectActivityCompetenceRequirementCommand<Time>;
template class CreateProjectActivityCompetenceRequirementCommand<TimeSpan>;

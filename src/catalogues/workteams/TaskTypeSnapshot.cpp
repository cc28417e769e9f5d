/*
 * Copies a work team's editable state and can put it back. The snapshot stores requirements as raw
 * pointers beside copies of their contents, so it relies on the work team still owning those
 * objects, in either of its two lists, when Restore runs. Restore first releases the current
 * competence uses, then rebuilds both lists from one pool.
 */
#include "catalogues/workteams/TaskTypeSnapshot.h"

#include "core/catalogues/Qualification.h"

#include <algorithm>
#include <memory>

TaskTypeSnapshot::TaskTypeSnapshot(TaskType& team)
    : id_(team.GetId()), title_(team.GetTitle()), initials_(team.GetInitials()),
      removed_(EntriesOf(team.GetRemovedRequirements())), members_(team.GetMembers())
{
    for (ResourceRequirement* requirement : EntriesOf(team.GetRequirements()))
        requirements_.push_back({requirement, requirement->GetId(), SimpleString(requirement->GetText()),
                                 requirement->GetAccepted()});
}

void TaskTypeSnapshot::Restore(TaskType& team) const
{
    team.SetId(id_);
    team.SetTitle(title_.Chars());
    team.SetInitials(initials_.Chars());
    team.GetMembers() = members_;
    // The uses the work team holds now go; those it held before come back. A removed requirement
    // holds none.
    for (const auto& requirement : team.GetRequirements())
        for (Qualification* competence : requirement->GetAccepted())
            competence->DecrementUseCount();
    // Gathers both lists, since a requirement may have moved between them. If the snapshot had A
    // and B, and B was since removed and C added, the pool holds A, C and B; A and B are taken
    // back and C is destroyed with the pool.
    ResourceRequirementList pool;
    for (auto* list : {&team.GetRequirements(), &team.GetRemovedRequirements()})
        for (auto& requirement : *list)
            pool.push_back(std::move(requirement));
    team.GetRequirements().clear();
    team.GetRemovedRequirements().clear();
    // Precondition: the wanted requirement is in the pool and has not been taken before.
    const auto take = [&pool](ResourceRequirement* wanted) {
        const auto at = std::find_if(pool.begin(), pool.end(),
                                     [wanted](const auto& entry) { return entry.get() == wanted; });
        std::unique_ptr<ResourceRequirement> taken = std::move(*at);
        pool.erase(at);
        return taken;
    };
    for (const Entry& entry : requirements_) {
        std::unique_ptr<ResourceRequirement> requirement = take(entry.requirement);
        requirement->SetId(entry.id);
        requirement->SetText(entry.text.Chars());
        requirement->GetAccepted() = entry.accepted;
        for (Qualification* competence : entry.accepted)
            competence->AddReference();
        team.GetRequirements().push_back(std::move(requirement));
    }
    for (ResourceRequirement* removed : removed_)
        team.GetRemovedRequirements().push_back(take(removed));
    // What is left was made by the pages since.
}

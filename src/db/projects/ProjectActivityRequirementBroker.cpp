#include "db/projects/ProjectActivityRequirementBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/projects/ProjectRequirementTables.h"

#include <algorithm>
#include <string>
#include <type_traits>

template <class TimeT>
ProjectActivityRequirementBroker<TimeT>::ProjectActivityRequirementBroker(ProjectList<TimeT>* list,
                                                                          const char* sql)
    : list_(list), ids_(std::is_same_v<TimeT, Time> ? "PlanProjectActivityResourceRequirement"
                                                    : "TemplateProjectActivityResourceRequirement",
                        "Id")
{
    creating_ = 1;
    CreateProjectRequirementTables<TimeT>(*this);
    creating_ = 0;
    BindResult(&requirement_);
    BindResult(&activity_);
    BindResult(&text_);
    BindResult(&priority_);
    BindResult(&qualification_);
    Select(sql);
}

template <class TimeT> int ProjectActivityRequirementBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void ProjectActivityRequirementBroker<TimeT>::CreateIt()
{
    const char* table = std::is_same_v<TimeT, Time> ? "PlanProjectActivityResourceRequirement"
                                                    : "TemplateProjectActivityResourceRequirement";
    if (LeftOut(table, FetchedInteger(0), IdFault(FetchedInteger(0))) || leftOut_.count(requirement_)) return;
    // A requirement's id is its own: a second activity naming it is another row of an id that
    // more rows hold, reported with them.
    auto [owner, first] = owners_.try_emplace(requirement_, activity_);
    if (first) ids_.First(requirement_);
    if (owner->second != activity_) return;
    // One row per accepted competence; the same one twice comes from rows of an id that more rows hold.
    if (!rows_.insert({requirement_, priority_, qualification_}).second) return;
    // Its text, saved cut, would be written over.
    if (LeftOut(table, requirement_, LongTextFault(TextWasCut(2), {{text_, NameCharacters}}))) {
        leftOut_.insert(requirement_);
        return;
    }
    ProjectActivity<TimeT>* activity = nullptr;
    for (Project<TimeT>* project : *list_) {
        for (ProjectActivity<TimeT>* candidate : project->GetActivities())
            if (candidate->GetId() == static_cast<int>(activity_)) {
                activity = candidate;
                break;
            }
        if (activity) break;
    }
    if (!activity) {
        leftOut_.insert(requirement_);
        LeftOut(table, requirement_, "its project activity " + std::to_string(activity_) + " was not read");
        return;
    }
    ResourceRequirementList& requirements = activity->RequirementsRef();
    auto held = std::find_if(requirements.begin(), requirements.end(),
                             [&](const auto& candidate) { return candidate->GetId() == requirement_; });
    Qualification* qualification =
        qualification_ == 0 ? nullptr : QualificationList->FindById(static_cast<int>(qualification_));
    if (qualification_ != 0 && !qualification) {
        // Saved without it, the requirement would lose the row of the competence: it is left out
        // whole, and its rows stay as they are.
        if (held != requirements.end()) requirements.erase(held);
        leftOut_.insert(requirement_);
        LeftOut(table, requirement_,
                "its accepted competence " + std::to_string(qualification_) + " does not exist");
        return;
    }
    ResourceRequirement* requirement = nullptr;
    if (held != requirements.end()) {
        requirement = held->get();
    } else {
        requirements.push_back(std::make_unique<ResourceRequirement>(requirement_, text_));
        requirement = requirements.back().get();
    }
    // A requirement without accepted competences comes with an empty competence column.
    if (qualification) requirement->GetAccepted().push_back(qualification);
}

template class ProjectActivityRequirementBroker<Time>;
template class ProjectActivityRequirementBroker<TimeSpan>;

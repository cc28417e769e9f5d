/*
 * Builds a plan activity from a template activity, pairing the template's bars one by one with the
 * counting days of the target range. The constructor copies the contents and prepares a child
 * command per bar, without touching the row. Do and Reapply lay the bars and, if none was refused,
 * both end in Finish, which hands the activity to the project. Undo takes back both and returns
 * ownership to this command.
 */
#include "commands/activities/CreateProjectActivityCommand.h"

#include "commands/activities/ProjectActivityEvents.h"
#include "commands/activities/TemplateMaterials.h"
#include "commands/activity-dates/ActivityDays.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/WorkingDayWalk.h"

#include <algorithm>
#include <optional>

namespace
{
// Order and number both matter: the lists {1, 2} and {2, 1} differ, and so do {1} and {1, 2}.
bool SameCompetences(const ResourceRequirement& a, const ResourceRequirement& b)
{
    return std::equal(a.GetAccepted().begin(), a.GetAccepted().end(), b.GetAccepted().begin(),
                      b.GetAccepted().end());
}

// The requirements of the new activity that one template bar staffs: each takes the first
// unused requirement of the bar with the same competences in the same order.
std::vector<ResourceRequirement*> MatchedRequirements(const ProjectActivity<Time>& activity,
                                                      const PlanItem<Task, Resource, TimeSpan>& item)
{
    // Requirements of the bar without an entry have nothing to compare and are left out.
    std::vector<const ResourceRequirement*> unused;
    for (const auto* requirement : item.GetRequirements())
        if (requirement->GetEntry()) unused.push_back(requirement->GetEntry());
    std::vector<ResourceRequirement*> matched;
    for (const auto& wanted : activity.RequirementsRef()) {
        auto it = std::find_if(unused.begin(), unused.end(), [&](const ResourceRequirement* entry) {
            return SameCompetences(*wanted, *entry);
        });
        if (it == unused.end()) continue;
        // Each entry is used up by its match, so duplicates are counted properly. If the activity
        // wants A, A, B and the bar has A, B, the first A and the B match while the second A finds
        // nothing and is skipped.
        unused.erase(it);
        matched.push_back(wanted.get());
    }
    return matched;
}
} // namespace

CreateProjectActivityCommand::CreateProjectActivityCommand(RowT* row, Project<Time>* project,
                                                           const ProjectActivity<TimeSpan>& templateActivity,
                                                           const Days& range, int ignoreWeekends)
    : Command(PlanKeyOf(row->GetPlanInstance())), dirty_(*row), row_(row), project_(project),
      activity_(new ProjectActivity<Time>(project, templateActivity.RequirementsRef()))
{
    using namespace activity_days;
    // There is no Abe around this activity, so it stands in for the wrapper argument too.
    CopyTemplateActivityParts(templateActivity, *activity_, *activity_, range.From());
    // One template bar on each counting day of the range, as long as the range lasts.
    const WorkingDayWalk<Day<Time>> walk(range, ignoreWeekends);
    // Next gives no day once the range is used up, so the shorter side ends the loop: five
    // template bars on three counting days give at most three bars, and three bars on five days
    // leave the last two empty.
    std::optional<Day<Time>> d = walk.Next(range.From());
    for (auto entry = templateActivity.PlanItemsRef().begin();
         d && entry != templateActivity.PlanItemsRef().end(); ++entry, d = walk.Next(MoveDays(*d, 1))) {
        // A template bar that matches nothing lays no bar, but the day still advances, so gaps in
        // the template's shape are kept.
        const std::vector<ResourceRequirement*> matched = MatchedRequirements(*activity_, *entry->second);
        if (!matched.empty())
            items_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, Time>>(row_, WholeDay(*d), matched,
                                                                                  activity_));
    }
}

CreateProjectActivityCommand::~CreateProjectActivityCommand()
{
    // The bar commands hold the activity, so they go before it.
    items_.DeleteForward();
    if (!done_) delete activity_;
}

int CreateProjectActivityCommand::Do()
{
    // Finish must not run after a refusal: the project would own an activity without its bars.
    if (!items_.DoAll()) return 0;
    Finish();
    return 1;
}

void CreateProjectActivityCommand::Undo()
{
    if (!done_) return;
    // Reverses Do: the activity leaves the project before its bars are taken up, and release()
    // keeps it for Reapply.
    static_cast<void>(project_->RemoveActivity(activity_).release());
    items_.UndoAll();
    PublishEvent(NewPlanRemoveProjectActivityEvent(row_->GetItem(), activity_));
    done_ = 0;
    dirty_.Restore();
}

int CreateProjectActivityCommand::Reapply()
{
    if (done_) return 1;
    if (!items_.RedoAll()) return 0;
    Finish();
    return 1;
}

// Called once all bars stand. Setting done_ here marks the project as owner, so the destructor
// then leaves the activity alone.
void CreateProjectActivityCommand::Finish()
{
    project_->AddActivity(activity_);
    PublishEvent(NewPlanAddProjectActivityEvent(row_->GetItem(), activity_));
    dirty_.Mark();
    done_ = 1;
}

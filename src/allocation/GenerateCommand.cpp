/*
 * Builds duties once, in the constructor, and then moves the same objects into and out of their
 * rows as a command that can be undone. GenerateDuties fills created_ and handlers_, Do places the
 * duties, and Undo takes them out so that Redo can place them again. applied_ tells whether the
 * duties are in the rows or with the command, and the destructor relies on it.
 */
#include "allocation/GenerateCommand.h"

#include "commands/composite/PlanChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "platform/win/base/WaitCursor.h"

namespace
{
Plan<Time>* OpenPlan()
{
    ActualPlan* plan = GetActualPlan();
    return plan ? static_cast<Plan<Time>*>(plan) : nullptr;
}
} // namespace

GenerateCommand::GenerateCommand(const Range<Time>& period, const DutyTemplateList& templates, int silent)
    : GenerateCommand(OpenPlan(), period, templates, silent)
{
}

GenerateCommand::GenerateCommand(Plan<Time>* plan, const Range<Time>& period,
                                 const DutyTemplateList& templates, int silent)
    : Command(PlanKeyOf(PlanInstanceOf(plan))), plan_(plan), silent_(silent)
{
    if (!plan_) return;
    CWaitCursor wait;
    if (!silent_) {
        SetStatusProgressText("Generate dutyplan");
        BeginStatusProgress(0, static_cast<int>(plan_->GetDutySchema().Count()));
    }
    GenerateDuties(*plan_, period, templates, created_, handlers_, silent_);
    // The held mark goes with being outside the rows: it is set here, cleared when Do places the
    // duty and set again when Undo takes it out.
    for (Duty* duty : created_)
        duty->MarkHeld();
    if (!silent_) EndStatusProgress();
}

GenerateCommand::~GenerateCommand()
{
    // applied_ is 0 before the first Do and after an Undo; at 1 the duties are in their rows and
    // must not be deleted here.
    if (applied_ == 0)
        for (Duty* duty : created_)
            delete duty;
}

int GenerateCommand::Do()
{
    if (created_.empty()) return 0;
    CWaitCursor wait;
    // Generation never gives two duties of a row the same start, and a start already held is
    // refused there, the same in every build: such a duty, which nothing refers to yet, goes, and
    // nothing is displaced.
    std::vector<Duty*> placed;
    for (Duty* duty : created_) {
        if (duty->GetRow()->Place(duty->GetPeriod().From(), duty)) {
            duty->MarkUnheld();
            placed.push_back(duty);
        } else {
            delete duty;
        }
    }
    // From here created_ lists only duties that were placed, so Undo, Redo and the destructor do
    // not meet the ones deleted above.
    created_.swap(placed);
    applied_ = 1;
    if (!silent_) PublishChanged();
    for (const auto& handler : handlers_)
        handler->Mark();
    return 1;
}

void GenerateCommand::Undo()
{
    CWaitCursor wait;
    for (Duty* duty : created_)
        if (duty->GetRow()->Take(duty)) duty->MarkHeld();
    applied_ = 0;
    if (!silent_) PublishChanged();
    // Runs opposite to the order of Mark: where a row has several handlers, the one made first is
    // restored last.
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
        (*it)->Restore();
}

void GenerateCommand::Redo()
{
    static_cast<void>(Do());
}

void GenerateCommand::PublishChanged()
{
    PublishEvent(new PlanChangedEvent(PlanInstanceOf(plan_)));
}

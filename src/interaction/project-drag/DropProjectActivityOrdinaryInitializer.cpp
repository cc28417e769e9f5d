#include "interaction/project-drag/DropProjectActivityOrdinaryInitializer.h"

#include "commands/plan-items/RefusedPlanItems.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadi.h"

DropProjectActivityOrdinaryInitializer::DropProjectActivityOrdinaryInitializer(
    DropProjectActivityShowWadiWadi* feedback, ProjectActivity<Time>* activity)
    : feedback_(feedback), activity_(activity), row_(activity->GetRow())
{
    if (!row_) return;
    for (const auto& entry : activity->PlanItemsRef()) {
        Item* item = entry.second;
        const Time start = item->GetPeriod().From();
        // Only the activity's own item leaves the index; another one under that start stays.
        if (row_->Find(start) != item) continue;
        static_cast<void>(row_->Remove(start).release());
        item->MarkHeld();
        taken_.push_back(item);
    }
}

DropProjectActivityOrdinaryInitializer::~DropProjectActivityOrdinaryInitializer()
{
    // Nothing enters the row while the drag lasts; an item whose start was taken all the same stays
    // off the row rather than push the other out, in a list the feedback keeps: the drop's command,
    // which may name the item, is made before and posted after the initializer goes.
    RefusedPlanItems<Time> refused;
    for (Item* item : taken_)
        static_cast<void>(refused.PutBack(row_, item));
    if (feedback_) feedback_->KeepRefused(std::move(refused));
}

void DropProjectActivityOrdinaryInitializer::Init()
{
    const Day<Time> grabbed = MoveDays(activity_->GetDayRange().From(), feedback_->GetPayload()->grabOffset);
    int before = 0;
    int from = 0;
    for (const auto& entry : activity_->PlanItemsRef())
        ++(Day<Time>(entry.second->GetPeriod().From()) < grabbed ? before : from);
    feedback_->SetDays(before, from);
    feedback_->SetBand(40, 75);
}

#pragma once

#include "core/plan/Assignment.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

// The invariants of the plan model that every step must keep, for the tests to check after each
// step: pieces tile their requirement without gaps, partners are mutual, the task tree has no
// cycle and the deleted-id lists hold only ids of objects that are gone.
namespace plan_invariants
{
template <class TimeT> std::string Text(const TimeT& t)
{
    std::ostringstream out;
    if constexpr (std::is_same_v<TimeT, Time>)
        out << t.DayNumber() << ":" << t.SecondOfDay();
    else
        out << t.Seconds();
    return out.str();
}

template <class Row, class Other, class TimeT>
::testing::AssertionResult CheckRequirement(const Requirement<Row, Other, TimeT>& requirement)
{
    const auto& pieces = requirement.GetAssignments();
    if (pieces.IsEmpty()) return ::testing::AssertionFailure() << "requirement without pieces";
    const Assignment<Row, Other, TimeT>* previous = nullptr;
    for (const auto& entry : pieces) {
        const auto* piece = entry.second.get();
        if (!(entry.first == piece->From()))
            return ::testing::AssertionFailure() << "piece not keyed by its start " << Text(piece->From());
        if (piece->GetRequirement() != &requirement)
            return ::testing::AssertionFailure() << "piece of another requirement";
        if (!(piece->From() < piece->To()))
            return ::testing::AssertionFailure() << "empty piece at " << Text(piece->From());
        if (previous && !(previous->To() == piece->From()))
            return ::testing::AssertionFailure() << "gap or overlap at " << Text(piece->From());
        if (previous && !previous->GetPartner() && !piece->GetPartner())
            return ::testing::AssertionFailure() << "two free pieces touch at " << Text(piece->From());
        if (const auto* partner = piece->GetPartner()) {
            if (partner->GetPartner() != piece) return ::testing::AssertionFailure() << "partner not mutual";
            if (!(partner->From() == piece->From() && partner->To() == piece->To()))
                return ::testing::AssertionFailure() << "partner over another period";
        }
        previous = piece;
    }
    return ::testing::AssertionSuccess();
}

template <class Row, class Other, class TimeT>
::testing::AssertionResult CheckRow(const PlanSchemaRow<Row, Other, TimeT>& row)
{
    const PlanItem<Row, Other, TimeT>* previous = nullptr;
    for (const auto& entry : row) {
        const auto& item = *entry.second;
        if (item.GetRow() != &row) return ::testing::AssertionFailure() << "item of another row";
        if (item.GetRequirements().IsEmpty())
            return ::testing::AssertionFailure() << "item without requirements";
        const Range<TimeT> period = item.GetPeriod();
        if (!(entry.first == period.From()))
            return ::testing::AssertionFailure() << "item not keyed by its start " << Text(period.From());
        if (previous && period.From() < previous->GetPeriod().To())
            return ::testing::AssertionFailure() << "items overlap at " << Text(period.From());
        for (const auto* requirement : item.GetRequirements()) {
            if (requirement->GetPlanItem() != &item)
                return ::testing::AssertionFailure() << "requirement of another item";
            if (!(requirement->GetPeriod() == period))
                return ::testing::AssertionFailure() << "requirement over another period than its item";
            if (auto result = CheckRequirement(*requirement); !result) return result;
        }
        previous = &item;
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult CheckTasks(const ptrlist<Task>& tasks, const Task* parent,
                                             std::set<const Task*>& seen)
{
    for (const Task* task : tasks) {
        if (!seen.insert(task).second) return ::testing::AssertionFailure() << "task reached twice: a cycle";
        if (task->GetParent() != parent)
            return ::testing::AssertionFailure() << "task's parent is not its holder";
        if (auto result = CheckTasks(task->GetChildren(), task, seen); !result) return result;
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult CheckDeletedIds(const IdList& ids, const std::set<int>& live,
                                                  const char* what)
{
    std::set<int> listed;
    for (int id : ids) {
        if (id == 0) return ::testing::AssertionFailure() << "id 0 in the deleted " << what << " ids";
        if (!listed.insert(id).second) return ::testing::AssertionFailure() << "id " << id << " listed twice";
        if (live.count(id))
            return ::testing::AssertionFailure() << "deleted " << what << " id " << id << " still lives";
    }
    return ::testing::AssertionSuccess();
}

template <class Row, class Other, class TimeT>
::testing::AssertionResult CheckSchema(const PlanSchema<Row, Other, TimeT>& schema)
{
    std::set<int> items;
    std::set<int> requirements;
    std::set<int> assignments;
    for (const auto* row : schema) {
        if (row->GetSchema() != &schema) return ::testing::AssertionFailure() << "row of another schema";
        if (auto result = CheckRow(*row); !result) return result;
        for (const auto& entry : *row) {
            if (entry.second->GetId()) items.insert(entry.second->GetId());
            for (const auto* requirement : entry.second->GetRequirements()) {
                if (requirement->GetId()) requirements.insert(requirement->GetId());
                for (const auto& piece : requirement->GetAssignments())
                    if (piece.second->GetId()) assignments.insert(piece.second->GetId());
            }
        }
    }
    if constexpr (std::is_same_v<Row, Task>) {
        std::set<const Task*> seen;
        if (auto result = CheckTasks(schema.GetStructure(), nullptr, seen); !result) return result;
        std::set<int> tasks;
        for (const Task* task : seen)
            if (task->GetId()) tasks.insert(task->GetId());
        if (auto result = CheckDeletedIds(schema.GetStructure().GetDeletedItemIds(), tasks, "task"); !result)
            return result;
    }
    if (auto result = CheckDeletedIds(*schema.GetDeletedPlanItemIds(), items, "plan item"); !result)
        return result;
    if (auto result = CheckDeletedIds(*schema.GetDeletedRequirementIds(), requirements, "requirement");
        !result)
        return result;
    return CheckDeletedIds(*schema.GetDeletedAssignmentIds(), assignments, "assignment");
}

template <class TimeT>::testing::AssertionResult CheckPlan(const Plan<TimeT>& plan)
{
    if (auto result = CheckSchema(plan.GetActivitySchema()); !result) return result << " (activity side)";
    if (auto result = CheckSchema(plan.GetDutySchema()); !result) return result << " (duty side)";
    return ::testing::AssertionSuccess();
}
} // namespace plan_invariants

// EXPECT_TRUE(PlanInvariants(plan)) after every step.
template <class TimeT>::testing::AssertionResult PlanInvariants(const Plan<TimeT>& plan)
{
    return plan_invariants::CheckPlan(plan);
}

#pragma once

#include "core/plan/ActualPlan.h"
#include "core/plan/Assignment.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanItemLedger.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/time/Day.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectActivityVisitor.h"
#include "core/projects/ProjectList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

// The invariants of the plan model that every step must keep, for the tests to check after each
// step: pieces tile their requirement without gaps, partners are mutual and lie on the plan, the
// task tree has no cycle, the deleted-id lists hold only ids of objects that are gone, rows and
// activities list the same bars (an Abe none, any other activity at least one, on its row and
// inside its days), and every live plan item has one owner: the row it lies on, or the one command
// or gesture that holds it off the rows.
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

// An item as a reader of a failure finds it: its period, and the activity and project it is a bar
// of, if any.
template <class Row, class Other, class TimeT> std::string Describe(const PlanItem<Row, Other, TimeT>& item)
{
    const Range<TimeT> period = item.GetPeriod();
    std::string text = "[" + Text(period.From()) + ", " + Text(period.To()) + ")";
    if (item.GetId()) text += " id " + std::to_string(item.GetId());
    if (const auto* activity = item.GetProjectActivity()) {
        text += std::string(" of '") + activity->Title() + "'";
        if (const auto* project = activity->GetProject())
            text += std::string(" of '") + project->Title().Chars() + "'";
    } else {
        text += " of no activity";
    }
    return text;
}

// Where each item of a side lies: the rows that hold it.
template <class Row, class Other, class TimeT> struct Placement {
    using ItemT = PlanItem<Row, Other, TimeT>;
    const PlanItemLedger<ItemT>* ledger = nullptr;
    std::map<const ItemT*, int> rows;

    bool IsOnTheRows(const ItemT* item) const { return rows.count(item) != 0; }
};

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
::testing::AssertionResult CheckRow(const PlanSchemaRow<Row, Other, TimeT>& row,
                                    const PlanItemLedger<PlanItem<Row, Other, TimeT>>& ledger)
{
    const PlanItem<Row, Other, TimeT>* previous = nullptr;
    for (const auto& entry : row) {
        // Asked before the item is read: a row must not hold an item that is gone.
        if (!ledger.IsLive(entry.second.get()))
            return ::testing::AssertionFailure()
                   << "the row holds an item that is gone, at " << Text(entry.first);
        const auto& item = *entry.second;
        if (item.GetRow() != &row) return ::testing::AssertionFailure() << "item of another row";
        if (item.GetRequirements().IsEmpty())
            return ::testing::AssertionFailure() << "item without requirements";
        const Range<TimeT> period = item.GetPeriod();
        if (!(entry.first == period.From()))
            return ::testing::AssertionFailure() << "item not keyed by its start " << Text(period.From());
        if (previous && period.From() < previous->GetPeriod().To())
            return ::testing::AssertionFailure() << "items overlap at " << Text(period.From()) << ": "
                                                 << Describe(*previous) << " and " << Describe(item);
        for (const auto* requirement : item.GetRequirements()) {
            if (requirement->GetPlanItem() != &item)
                return ::testing::AssertionFailure() << "requirement of another item";
            if (!(requirement->GetPeriod() == period))
                return ::testing::AssertionFailure() << "requirement over another period than its item";
            if (auto result = CheckRequirement(*requirement); !result) return result;
        }
        if constexpr (std::is_same_v<Row, Task>) {
            if (const auto* activity = item.GetProjectActivity()) {
                auto listed = activity->PlanItemsRef().find(period.From());
                if (listed == activity->PlanItemsRef().end() || listed->second != &item)
                    return ::testing::AssertionFailure()
                           << "a bar at " << Text(period.From()) << " that its activity does not list";
            }
        }
        previous = &item;
    }
    return ::testing::AssertionSuccess();
}

// A row of a schema, checked against the ledger of its side.
template <class Row, class Other, class TimeT>
::testing::AssertionResult CheckRow(const PlanSchemaRow<Row, Other, TimeT>& row)
{
    return CheckRow(row, row.GetSchema()->GetItemLedger());
}

// Every live item is on exactly one row or held by exactly one command or gesture.
template <class Row, class Other, class TimeT>
::testing::AssertionResult CheckOwners(const Placement<Row, Other, TimeT>& placement)
{
    for (const auto& [item, holders] : placement.ledger->GetEntries()) {
        auto on = placement.rows.find(item);
        const int rows = on == placement.rows.end() ? 0 : on->second;
        if (rows + holders == 1) continue;
        if (rows + holders == 0)
            return ::testing::AssertionFailure() << "an item of " << Text(item->GetPeriod().From())
                                                 << " has no owner: on no row, held by no command";
        return ::testing::AssertionFailure() << "an item of " << Text(item->GetPeriod().From()) << " has "
                                             << rows << " rows and " << holders << " commands as owners";
    }
    return ::testing::AssertionSuccess();
}

// A piece linked across the sides is linked to a piece of an item that lies on the plan.
template <class Row, class Other, class TimeT>
::testing::AssertionResult CheckPartners(const PlanSchema<Row, Other, TimeT>& schema,
                                         const Placement<Other, Row, TimeT>& other)
{
    for (const auto* row : schema)
        for (const auto& entry : *row)
            for (const auto* requirement : entry.second->GetRequirements())
                for (const auto& piece : requirement->GetAssignments())
                    if (const auto* partner = piece.second->GetPartner()) {
                        const auto* item = partner->GetRequirement()->GetPlanItem();
                        if (!other.ledger->IsLive(item) || !other.IsOnTheRows(item))
                            return ::testing::AssertionFailure()
                                   << "a piece at " << Text(piece.first)
                                   << " is linked to one of an item that is not on the plan";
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
::testing::AssertionResult CheckSchema(const PlanSchema<Row, Other, TimeT>& schema,
                                       Placement<Row, Other, TimeT>& placement)
{
    std::set<int> items;
    std::set<int> requirements;
    std::set<int> assignments;
    placement.ledger = &schema.GetItemLedger();
    for (const auto* row : schema) {
        if (row->GetSchema() != &schema) return ::testing::AssertionFailure() << "row of another schema";
        if (auto result = CheckRow(*row, schema.GetItemLedger()); !result) return result;
        for (const auto& entry : *row) {
            ++placement.rows[entry.second.get()];
            if (entry.second->GetId()) items.insert(entry.second->GetId());
            for (const auto* requirement : entry.second->GetRequirements()) {
                if (requirement->GetId()) requirements.insert(requirement->GetId());
                for (const auto& piece : requirement->GetAssignments())
                    if (piece.second->GetId()) assignments.insert(piece.second->GetId());
            }
        }
    }
    if (auto result = CheckOwners(placement); !result) return result;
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

// Whether the activity is an Abe, which holds no bar; asked through its visitor, so that a test
// of the model alone need not link the commands that define the Abe.
template <class TimeT> bool IsAbe(const ProjectActivity<TimeT>& activity)
{
    struct Probe : ProjectActivityVisitor<TimeT> {
        int VisitAbe(ProjectActivityAbe<TimeT>&) override { return 1; }
    } probe;
    return const_cast<ProjectActivity<TimeT>&>(activity).Accept(probe) == 1;
}

// Every activity of the projects holds exactly its bars: an Abe none, any other at least one,
// each of them live, on its activity's row under its start, naming the activity and inside the
// activity's days; the rows' check finds the bars on a row that name an activity that does not
// list them. So a bar an activity lost, or an activity left with none, is seen.
template <class TimeT>
::testing::AssertionResult CheckActivities(const ProjectList<TimeT>& projects,
                                           const Placement<Task, Resource, TimeT>& placement,
                                           const std::set<const ProjectActivity<TimeT>*>* withoutBars)
{
    for (const Project<TimeT>* project : projects)
        for (const ProjectActivity<TimeT>* activity : project->GetActivities()) {
            const std::string name =
                std::string("'") + activity->Title() + "' of '" + project->Title().Chars() + "'";
            const auto& bars = activity->PlanItemsRef();
            if (IsAbe(*activity)) {
                if (!bars.empty())
                    return ::testing::AssertionFailure() << "the Abe " << name << " lists " << bars.size()
                                                         << " bars";
                continue;
            }
            if (bars.empty()) {
                if (withoutBars && withoutBars->count(activity)) continue;
                return ::testing::AssertionFailure() << "activity " << name << " has no bar";
            }
            for (const auto& [start, item] : bars) {
                const std::string where = name + " at " + Text(start);
                if (!placement.ledger->IsLive(item))
                    return ::testing::AssertionFailure() << "activity " << where << " lists a bar that is gone";
                if (!placement.IsOnTheRows(item))
                    return ::testing::AssertionFailure() << "activity " << where << " lists a bar on no row";
                if (item->GetProjectActivity() != activity)
                    return ::testing::AssertionFailure() << "activity " << where << " lists another's bar";
                if (!(item->GetPeriod().From() == start))
                    return ::testing::AssertionFailure() << "activity " << where << " lists a bar elsewhere";
                if (item->GetRow() != activity->GetRow())
                    return ::testing::AssertionFailure() << "activity " << where << " has a bar on another row";
                const Range<TimeT> period = item->GetPeriod();
                if (period.From() < activity->Start() || activity->End() < period.To())
                    return ::testing::AssertionFailure() << "activity " << where << " has a bar outside its days";
            }
        }
    return ::testing::AssertionSuccess();
}

// A test plan may name activities it built without bars on purpose.
template <class TimeT>
::testing::AssertionResult CheckPlan(const Plan<TimeT>& plan, const ProjectList<TimeT>* projects = nullptr,
                                     const std::set<const ProjectActivity<TimeT>*>* withoutBars = nullptr)
{
    Placement<Task, Resource, TimeT> activities;
    Placement<Resource, Task, TimeT> duties;
    if (auto result = CheckSchema(plan.GetActivitySchema(), activities); !result)
        return result << " (activity side)";
    if (auto result = CheckSchema(plan.GetDutySchema(), duties); !result) return result << " (duty side)";
    if (auto result = CheckPartners(plan.GetActivitySchema(), duties); !result)
        return result << " (activity side)";
    if (auto result = CheckPartners(plan.GetDutySchema(), activities); !result)
        return result << " (duty side)";
    if (projects)
        if (auto result = CheckActivities(*projects, activities, withoutBars); !result) return result;
    return ::testing::AssertionSuccess();
}
} // namespace plan_invariants

// EXPECT_TRUE(PlanInvariants(plan)) after every step. The projects of the open plan, of a project
// template, or of a test plan that keeps them as its member, are checked too.
template <class PlanT>::testing::AssertionResult PlanInvariants(const PlanT& plan)
{
    if constexpr (requires { plan.withoutBars; }) {
        return plan_invariants::CheckPlan(plan, &plan.projects, &plan.withoutBars);
    } else if constexpr (requires { plan.projects; }) {
        return plan_invariants::CheckPlan(plan, &plan.projects);
    } else if constexpr (std::is_base_of_v<TemplatePlan, PlanT>) {
        return plan_invariants::CheckPlan(plan, &plan.GetProjectList());
    } else if constexpr (std::is_base_of_v<Plan<TimeSpan>, PlanT>) {
        const auto* open = dynamic_cast<const TemplatePlan*>(&plan);
        return plan_invariants::CheckPlan(plan, open ? &open->GetProjectList() : nullptr);
    } else if constexpr (std::is_base_of_v<Plan<Time>, PlanT>) {
        const auto* open = dynamic_cast<const ActualPlan*>(&plan);
        return plan_invariants::CheckPlan(plan, open ? &open->GetProjectList() : nullptr);
    } else {
        return plan_invariants::CheckPlan(plan);
    }
}

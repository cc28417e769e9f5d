#pragma once

#include "../core/plan/PlanInvariants.h"
#include "core/plan/Plan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// A canonical text of a plan's content, with object identities, links and dirty flags, so that
// a test can compare the model before a command and after its undo.
namespace plan_dump
{
// Canonical sorts the lists whose order some undo steps do not keep by address; Model keeps the
// model's own order, for the tests where that order is what must come back.
enum class Order { Canonical, Model };

template <class T> std::vector<const T*> InOrder(const std::vector<T*>& list, Order order)
{
    std::vector<const T*> sorted(list.begin(), list.end());
    if (order == Order::Canonical) std::sort(sorted.begin(), sorted.end());
    return sorted;
}

template <class Row, class Other, class TimeT>
void DumpSchema(std::ostream& out, const PlanSchema<Row, Other, TimeT>& schema,
                Order order = Order::Canonical)
{
    using plan_invariants::Text;
    out << "schema d" << schema.IsDirty() << "\n";
    for (const auto* row : schema) {
        out << " row " << row->GetItem() << " d" << row->IsDirty() << "\n";
        for (const auto& entry : *row) {
            const auto* item = entry.second.get();
            out << "  item " << item << " @" << Text(entry.first) << " act " << item->GetProjectActivity()
                << " prev " << item->GetPreviousProjectActivity() << " d" << item->IsDirty() << "\n";
            // Sorted: an undone requirement delete appends the requirement at the end.
            const std::vector<Requirement<Row, Other, TimeT>*> requirements(item->GetRequirements().begin(),
                                                                            item->GetRequirements().end());
            for (const auto* requirement : InOrder(requirements, order)) {
                out << "   req " << requirement << " d" << requirement->IsDirty() << "\n";
                for (const auto& piece : requirement->GetAssignments())
                    out << "    piece " << piece.second.get() << " " << Text(piece.second->From()) << "-"
                        << Text(piece.second->To()) << " partner " << piece.second->GetPartner() << "\n";
            }
        }
    }
}

// Activities and constraints in address order unless asked otherwise: undoing a delete appends
// them at the end.
template <class TimeT>
void DumpProjects(std::ostream& out, const ProjectList<TimeT>& projects, Order order = Order::Canonical)
{
    for (const auto* project : projects) {
        out << "project " << project << " d" << project->IsDirty() << "\n";
        const std::vector<ProjectActivity<TimeT>*> activities(project->GetActivities().begin(),
                                                              project->GetActivities().end());
        for (const auto* activity : InOrder(activities, order)) {
            out << " activity " << activity << " items";
            for (const auto& entry : activity->PlanItemsRef())
                out << " " << entry.second;
            out << " in";
            for (const auto* c : InOrder(activity->IncomingRef(), order))
                out << " " << c;
            out << " out";
            for (const auto* c : InOrder(activity->OutgoingRef(), order))
                out << " " << c;
            out << "\n";
        }
        const std::vector<RelativeConstraint<TimeT>*> constraints(project->GetRelativeConstraints().begin(),
                                                                  project->GetRelativeConstraints().end());
        for (const auto* constraint : InOrder(constraints, order))
            out << " constraint " << constraint << " " << constraint->GetLhs() << "->" << constraint->GetRhs()
                << "\n";
    }
}

template <class TimeT>
std::string Dump(const Plan<TimeT>& plan, const ProjectList<TimeT>* projects = nullptr,
                 Order order = Order::Canonical)
{
    std::ostringstream out;
    DumpSchema(out, plan.GetActivitySchema(), order);
    DumpSchema(out, plan.GetDutySchema(), order);
    if (projects) DumpProjects(out, *projects, order);
    return out.str();
}
} // namespace plan_dump

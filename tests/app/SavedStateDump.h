/*
 * Walks a plan and turns it into text lines, so that two states of a model can be compared as
 * string vectors. Dump starts with the plan's own flag, then has DumpSide append the activity side
 * and the duty side, and DumpProjects the projects if a list is given. These functions append to
 * one shared vector, so their call order is the order of the output. A star after an object's id
 * or label means that it is marked as changed.
 */
#pragma once

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Notes.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/TimeSpan.h"
#include "db/plan/TaskTreeOrder.h"

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

// What a save reads and changes in a model, as lines: ids, modification flags, removed-id lists,
// retired items and periods. Rows of a side by their item's id, and projects with their
// activities and constraints by id, so that the order in which a load builds them does not matter.
namespace saved_state
{

std::string Text(const Time& t);
std::string Text(const TimeSpan& t);
std::string Ids(const IdList& ids);

// The type of the ends picks the Text overload: a plan's range shows dates, a template's shows
// spans such as "0s..30s".
template <class T> std::string Span(const Range<T>& r)
{
    return Text(r.From()) + ".." + Text(r.To());
}

// The blank belongs to the mark, so callers append the result straight after an id: "12 *" when
// changed, "12" when not.
inline std::string Flag(const Dirty& d)
{
    return d.IsDirty() ? " *" : "";
}

// Writes the side's removed ids first, then its structure and the structure's items, then the rows
// with their plan items, requirements and assignments, each level indented further.
template <class Row, class Other, class TimeT>
void DumpSide(PlanSchema<Row, Other, TimeT>& schema, std::vector<std::string>& out)
{
    out.push_back("side" + Flag(schema) + " removed assignments " + Ids(*schema.GetDeletedAssignmentIds()) +
                  " requirements " + Ids(*schema.GetDeletedRequirementIds()) + " items " +
                  Ids(*schema.GetDeletedPlanItemIds()));
    Structure<Row>& structure = schema.GetStructure();
    // The retired pair counts items to rewrite before items to delete: "2/1" means two to rewrite
    // and one to delete.
    out.push_back("structure" + Flag(structure) + " removed " + Ids(structure.GetDeletedItemIds()) +
                  " periods " + Ids(structure.GetDeletedPeriodIds()) + " retired " +
                  std::to_string(structure.GetRetiredToRewrite().Count()) + "/" +
                  std::to_string(structure.GetRetiredToDelete().Count()));
    // Tasks can have children, so their tree is flattened to reach the nested ones too; the other
    // kind of item is a plain list.
    std::vector<Row*> items;
    if constexpr (std::is_same_v<Row, Task>)
        FlattenTaskTree(structure, items);
    else
        for (Row* item : structure)
            items.push_back(item);
    // Items keep the order of the structure here, unlike the rows below, so a changed order of
    // items shows up as a difference.
    for (Row* item : items) {
        std::string line = "  " + std::to_string(item->GetId()) + Flag(*item) + " " + Span(item->GetPeriod());
        // These periods are ranges of Time even where the side itself runs on TimeSpan, as in a
        // template.
        for (const auto& [start, period] : item->GetPlanPeriods())
            line += " off " + std::to_string(period->GetId()) + Flag(*period) + " " +
                    Span(static_cast<const Range<Time>&>(*period));
        out.push_back(line);
    }
    // Rows are collected under their item's id before anything is written. Rows with equal ids,
    // such as those of several new items, share one entry and follow each other in schema order,
    // so none is lost.
    std::map<int, std::vector<std::string>> rows;
    for (auto* row : schema) {
        std::vector<std::string>& lines = rows[row->GetItem()->GetId()];
        lines.push_back("row " + std::to_string(row->GetItem()->GetId()) + Flag(*row));
        for (const auto& [start, item] : *row) {
            std::string line =
                "  item " + std::to_string(item->GetId()) + Flag(*item) + " " + Span(item->GetPeriod());
            // An item may belong to no activity; its line then simply ends after the period.
            if (item->GetProjectActivity())
                line += " of " + std::to_string(item->GetProjectActivity()->GetId());
            lines.push_back(line);
            for (auto* requirement : item->GetRequirements()) {
                lines.push_back("    requirement " + std::to_string(requirement->GetId()) +
                                Flag(*requirement) + " " + Span(requirement->GetPeriod()));
                for (const auto& [from, assignment] : requirement->GetAssignments()) {
                    std::string text = "      assignment " + std::to_string(assignment->GetId()) +
                                       Flag(*assignment) + " " +
                                       Span(static_cast<const Range<TimeT>&>(*assignment));
                    // The partner is optional, and only its id is written, so the dump does not
                    // follow the link to the other side.
                    if (assignment->GetPartner())
                        text += " with " + std::to_string(assignment->GetPartner()->GetId());
                    lines.push_back(text);
                }
            }
        }
    }
    // The map yields ascending ids: rows built for items 7 and 3 are written as 3, then 7.
    for (const auto& [id, lines] : rows)
        out.insert(out.end(), lines.begin(), lines.end());
}

// Projects, activities and constraints by id: storage keeps no order of them, so a reopened plan
// lists them as the data source gives them back. Equal ids (new objects) keep the model's order.
template <class List> auto ById(List& list)
{
    // Copies only the pointers, so sorting leaves the model's own list in its order and the
    // objects stay with their owner.
    std::vector<std::remove_cvref_t<decltype(*list.begin())>> sorted(list.begin(), list.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->GetId() < b->GetId(); });
    return sorted;
}

// Writes the removed ids of all projects first, then each project followed by its activities and
// its relative constraints.
template <class TimeT> void DumpProjects(ProjectList<TimeT>& projects, std::vector<std::string>& out)
{
    out.push_back("projects" + Flag(projects) + " removed " + Ids(projects.GetDeletedProjectIds()) +
                  " activities " + Ids(projects.GetDeletedProjectActivityIds()) + " relative " +
                  Ids(projects.GetDeletedRelativeConstraintIds()) + " absolute " +
                  Ids(projects.GetDeletedAbsoluteConstraintIds()) + " points " +
                  Ids(projects.GetDeletedDecisionPointIds()));
    for (Project<TimeT>* project : ById(projects)) {
        out.push_back("project " + std::to_string(project->GetId()) + Flag(*project) + " " +
                      project->Title().Chars());
        for (ProjectActivity<TimeT>* activity : ById(project->GetActivities())) {
            // Notes carry a flag apart from the activity's, so a change to the notes alone can be
            // told from a change to the activity.
            std::string line = "  activity " + std::to_string(activity->GetId()) + Flag(*activity) + " " +
                               activity->Title() + " notes" + Flag(activity->NotesRef()) + " '" +
                               activity->NotesRef().GetText().Chars() + "'";
            if (const auto* absolute = activity->GetAbsoluteConstraint())
                line += " absolute " + std::to_string(absolute->GetId()) + Flag(*absolute);
            // Points and requirements keep the activity's own order and are not sorted by id, so a
            // reordering of them changes the line.
            for (const DecisionPoint<TimeT>* point : activity->DecisionPointsRef())
                line +=
                    " point " + std::to_string(point->GetId()) + Flag(*point) + " '" + point->GetText() + "'";
            for (const auto& requirement : activity->RequirementsRef())
                line += " needs " + std::to_string(requirement->GetId()) + " " + requirement->GetText();
            // Only the numbers of dropped requirements and materials are written; exchanging one
            // material for another leaves this line as it was.
            line += " dropped " + std::to_string(activity->RemovedRequirementsRef().size()) + " materials " +
                    std::to_string(activity->MaterialsRef().size());
            out.push_back(line);
        }
        // The ends are named by id alone, so a constraint between two activities that both still
        // have id 0 reads "0->0".
        for (const auto* constraint : ById(project->GetRelativeConstraints()))
            out.push_back("  constraint " + std::to_string(constraint->GetId()) + Flag(*constraint) + " " +
                          std::to_string(constraint->GetLhs()->GetId()) + "->" +
                          std::to_string(constraint->GetRhs()->GetId()));
    }
}

// The projects are passed separately from the plan; null leaves their lines out and keeps both
// sides.
template <class TimeT> std::vector<std::string> Dump(Plan<TimeT>& plan, ProjectList<TimeT>* projects)
{
    std::vector<std::string> out{std::string("plan") + Flag(static_cast<PlanInstance&>(plan))};
    DumpSide(plan.GetActivitySchema(), out);
    DumpSide(plan.GetDutySchema(), out);
    if (projects) DumpProjects(*projects, out);
    return out;
}

} // namespace saved_state

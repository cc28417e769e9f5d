/*
 * Turns the open plan into a list of text lines, so that two states can be compared line by line.
 * Dump starts with the plan's period and passes one vector through the helpers, which append tasks
 * and employees, then the rows of both schemas, then the projects. References to other objects are
 * written as ids, with 0 or a word where there is none, because addresses differ after a reload.
 * Rows, projects, activities, constraints and decision points are put in order of id; the other
 * lists keep the order the plan holds them in.
 */
#pragma once

#include "../../SavedStateDump.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/ActualPlan.h"
#include "core/projects/MaterialRecord.h"
#include "core/projects/Progress.h"

#include <string>
#include <vector>

// Every attribute of the open plan that a save stores, as lines: what a save and a reopen must
// give back as it was. Objects by id, so that the order in which the load builds them does not
// matter; the flags and removed-id lists of the saved state are left to SavedStateDump.
namespace stored_plan
{
using saved_state::ById;
using saved_state::Span;
using saved_state::Text;

// Null and the empty text both give '', so a text that changes from one to the other is no
// difference. The quotes also make blanks at the ends visible.
inline std::string Quoted(const char* text)
{
    return std::string("'") + (text ? text : "") + "'";
}

// Serves both schemas: rows of tasks with their items, and rows of employees with their duties.
// Below a row come its items, below these the requirements and below those the assigned pieces,
// each level indented two blanks further.
template <class Row, class Other, class TimeT>
void DumpItems(const PlanSchema<Row, Other, TimeT>& schema, std::vector<std::string>& out)
{
    // Collected by id first, because the schema's own row order may differ between two loads. Rows
    // met as 7 and then 3 come out as 3 and then 7.
    std::map<int, std::vector<std::string>> rows;
    for (const auto* row : schema) {
        std::vector<std::string>& lines = rows[row->GetItem()->GetId()];
        lines.push_back("row of " + std::to_string(row->GetItem()->GetId()));
        for (const auto& [start, item] : *row) {
            std::string line = "  item " + std::to_string(item->GetId()) + " " + Span(item->GetPeriod());
            // Decided at compile time: the branch for the other kind of row is not instantiated,
            // so an item needs only the getter of its own schema.
            if constexpr (std::is_same_v<Row, Task>) {
                // An item that belongs to no project activity gets no "of" part, which sets it
                // apart from one that has lost its link to an id.
                if (item->GetProjectActivity())
                    line += " of " + std::to_string(item->GetProjectActivity()->GetId());
            } else {
                line += " type " + std::to_string(item->GetDutyTypeId());
            }
            lines.push_back(line);
            for (const auto* requirement : item->GetRequirements()) {
                const ResourceRequirement* entry = requirement->GetEntry();
                // A requirement without a catalogue entry still gets its line, so its id and its
                // pieces stay in the comparison.
                lines.push_back("    requirement " + std::to_string(requirement->GetId()) + " entry " +
                                (entry ? std::to_string(entry->GetId()) : std::string("none")));
                for (const auto& [from, piece] : requirement->GetAssignments()) {
                    std::string text = "      piece " + std::to_string(piece->GetId()) + " " +
                                       Span(piece->GetRange()) + (piece->IsAutomatic() ? " auto" : "");
                    // The partner is named by its id alone; following it further would repeat the
                    // partner's own line.
                    if (piece->GetPartner()) text += " with " + std::to_string(piece->GetPartner()->GetId());
                    lines.push_back(text);
                }
            }
        }
    }
    for (const auto& [id, lines] : rows)
        out.insert(out.end(), lines.begin(), lines.end());
}

inline void DumpStructures(const ActualPlan& plan, std::vector<std::string>& out)
{
    std::vector<Task*> tasks;
    // FlattenTaskTree takes a structure that is not const, hence the cast. The tasks keep the
    // order it delivers, so a changed order of tasks shows up as a difference.
    FlattenTaskTree(const_cast<Structure<Task>&>(plan.GetActivitySchema().GetStructure()), tasks);
    for (const Task* task : tasks) {
        // Team and parent are 0 when the task has none; the parent's id records the nesting that
        // the flat list loses.
        std::string line = "task " + std::to_string(task->GetId()) + " team " +
                           std::to_string(task->GetTaskType() ? task->GetTaskType()->GetId() : 0) + " in " +
                           std::to_string(task->GetParent() ? task->GetParent()->GetId() : 0) + " " +
                           Span(task->GetPeriod());
        // The cast picks the plain time range out of the period, the form Span is given here.
        for (const auto& [start, period] : task->GetPlanPeriods())
            line += " off " + Span(static_cast<const Range<Time>&>(*period));
        out.push_back(line);
    }
    for (const Resource* resource : plan.GetDutySchema().GetStructure()) {
        std::string line = "employee " + std::to_string(resource->GetId()) + " person " +
                           std::to_string(resource->GetPerson() ? resource->GetPerson()->GetId() : 0) + " " +
                           Span(resource->GetPeriod());
        for (const auto& [start, period] : resource->GetPlanPeriods())
            line += " off " + Span(static_cast<const Range<Time>&>(*period));
        out.push_back(line);
    }
}

// Builds one line for one activity. Optional parts are added only when present, so a part that
// gets lost shortens the line and shows up in the comparison.
inline std::string Activity(ProjectActivity<Time>& activity)
{
    std::string line = "  activity " + std::to_string(activity.GetId()) + " " + Quoted(activity.Title()) +
                       " site " + Quoted(activity.Site()) + " fixed " + std::to_string(activity.IsFixed()) +
                       " notes " + Quoted(activity.NotesRef().GetText().Chars());
    // Only an Abe has a day range, a number of days and a row of its own. Its days are turned into
    // times so that Span can write them; the row is 0 when it has none.
    if (auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(&activity))
        line += " abe " +
                Span(Range<Time>(abe->GetDayRange().From().AsTime(), abe->GetDayRange().To().AsTime())) +
                " of " + std::to_string(abe->GetDays()) + " on " +
                std::to_string(abe->GetRow() ? abe->GetRow()->GetItem()->GetId() : 0);
    Progress<Time>& progress = activity.ProgressRef();
    // Progress without an implementation and progress without a valid entry both leave the part
    // out, so the two count as equal.
    if (progress.HasImplementation()) {
        const ProgressRecord& entered = progress.EnteredProgress();
        if (entered.valid)
            line += " progress " + Span(Range<Time>(entered.from, entered.to)) + " " +
                    std::to_string(entered.percent) + "% " + Text(entered.date);
    }
    if (const auto* absolute = activity.GetAbsoluteConstraint())
        line += " absolute " + Text(absolute->From().AsTime()) + ".." + Text(absolute->To().AsTime());
    // Both bounds are written in whole seconds: one and a half hours appears as 5400.
    for (const auto* point : ById(activity.DecisionPointsRef()))
        line += " point " + std::to_string(point->From().AsTimeSpan().Seconds()) + ".." +
                std::to_string(point->To().AsTimeSpan().Seconds()) + " " + Quoted(point->GetText());
    // The text comes first, then the ids of the accepted qualifications: 'Welder' accepting 4 and
    // 9 gives " needs 'Welder' 4 9".
    for (const auto& requirement : activity.RequirementsRef()) {
        line += " needs " + Quoted(requirement->GetText());
        for (const Qualification* competence : requirement->GetAccepted())
            line += " " + std::to_string(competence->GetId());
    }
    for (const auto& material : activity.MaterialsRef())
        line += " material " + Quoted(material->title.Chars()) + " " + Quoted(material->externalId.Chars()) +
                " " + Quoted(material->unit.Chars()) + " " + Quoted(material->amount.Chars()) + " offset " +
                std::to_string(material->offset) + " state " + std::to_string(material->state) + " lead " +
                std::to_string(material->leadTime) + " by " + std::to_string(material->provider);
    return line;
}

inline void DumpProjects(ProjectList<Time>& projects, std::vector<std::string>& out)
{
    for (Project<Time>* project : ById(projects)) {
        out.push_back("project " + std::to_string(project->GetId()) + " " +
                      Quoted(project->ShortTitle().Chars()) + " " + Quoted(project->Title().Chars()) +
                      " site " + Quoted(project->Site()) + " colour " + std::to_string(project->GetColor()) +
                      " man-days " + std::to_string(project->GetManDays()) + " week " +
                      std::to_string(project->GetStartAt()));
        // The activities come before the constraints, so the ids a constraint line names have
        // already appeared above it.
        for (ProjectActivity<Time>* activity : ById(project->GetActivities()))
            out.push_back(Activity(*activity));
        // A constraint 12 from activity 3 to activity 5 with bounds 0 and 2 reads "constraint 12
        // 3->5 0..2"; swapping its ends would change the line.
        for (const auto* constraint : ById(project->GetRelativeConstraints()))
            out.push_back("  constraint " + std::to_string(constraint->GetId()) + " " +
                          std::to_string(constraint->GetLhs()->GetId()) + "->" +
                          std::to_string(constraint->GetRhs()->GetId()) + " " +
                          std::to_string(constraint->GetEarliest()) + ".." +
                          std::to_string(constraint->GetLatest()));
    }
}

inline std::vector<std::string> Dump(ActualPlan& plan)
{
    // The order of these calls is part of the format: two dumps can be compared only if both were
    // built in the same order.
    std::vector<std::string> out{"plan " + Span(plan.GetPeriod())};
    DumpStructures(plan, out);
    DumpItems(plan.GetActivitySchema(), out);
    DumpItems(plan.GetDutySchema(), out);
    DumpProjects(plan.GetProjectList(), out);
    return out;
}
} // namespace stored_plan

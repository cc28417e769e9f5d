/*
 * Gives a plan schema one row for each leaf task or resource of its structure, in a way that can
 * be undone and redone. A run compares the present rows with the structure, collects child
 * commands for content affected by the change, carries them out and then swaps the rows. Undo puts
 * the earlier rows back before it undoes the child commands, while Redo keeps the order of the
 * first run. The row lists are built in that first run, and later steps reuse the same row
 * objects. The done flag tells the destructor which rows belong to the command.
 */
#include "commands/structure/SyncSchemaCommandImpl.h"

#include "commands/activities/CreateDeleteActivityCommand.h"
#include "commands/activity-dates/CreateDivideProjectActivityCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/projects/DeleteConstraintCommand.h"
#include "commands/projects/ProjectListLookup.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace
{
template <class T> bool Holds(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Walks depth first, so the leaves come out in tree order. A task with children gives no entry of
// its own: for A holding B and C, followed by D, the result is B, C, D.
void LeafTasks(const ptrlist<Task>& tasks, std::vector<Task*>& leaves)
{
    for (Task* task : tasks) {
        if (task->GetChildren().IsEmpty())
            leaves.push_back(task);
        else
            LeafTasks(task->GetChildren(), leaves);
    }
}

// Compares item addresses and takes the first match; null means that no row in the list shows the
// item.
template <class RowT> RowT* FindRowOfItem(const std::vector<RowT*>& rows, const void* item)
{
    for (RowT* row : rows)
        if (row->GetItem() == item) return row;
    return nullptr;
}

// The synchronisation updates the views itself: its deletes are quiet.
std::unique_ptr<Command> CreateQuietDelete(ProjectActivity<Time>* activity)
{
    return CreateDeleteActivityCommand(activity, 1);
}

// Overloaded on the time type, so that CollectRemovedActivities can call one name for both kinds
// of activity.
std::unique_ptr<Command> CreateQuietDelete(ProjectActivity<TimeSpan>* activity)
{
    return CreateDeleteTemplateActivityCommand(activity, 1);
}

// The activities shown on the dropped rows with their constraints: each constraint is deleted
// once, before the activities, so that the activity deletes find it gone and leave it alone.
template <class TimeT>
void CollectRemovedActivities(const std::vector<PlanSchemaRow<Task, Resource, TimeT>*>& dropped,
                              PlanSchema<Task, Resource, TimeT>& schema, ChildCommands& commands)
{
    std::vector<ProjectActivity<TimeT>*> activities;
    auto collect = [&](ProjectActivity<TimeT>* activity) {
        // Several entries can lead to the same activity, which must get one delete command only.
        if (activity && !Holds(activities, activity)) activities.push_back(activity);
    };
    for (auto* row : dropped)
        for (const auto& entry : *row)
            collect(entry.second->GetProjectActivity());
    // Abes hold no bars: they are found through the projects, where the plan's are known.
    if (ProjectList<TimeT>* projects = FindProjectList(schema.GetPlan()))
        for (auto* project : *projects)
            for (auto* activity : project->GetActivities())
                if (!activity->HasPlanItems() && Holds(dropped, activity->GetRow())) collect(activity);

    std::vector<RelativeConstraint<TimeT>*> constraints;
    for (auto* activity : activities) {
        // A constraint between two removed activities is outgoing at one and incoming at the
        // other; the check keeps it from being collected twice.
        for (auto* c : activity->IncomingRef())
            if (!Holds(constraints, c)) constraints.push_back(c);
        for (auto* c : activity->OutgoingRef())
            if (!Holds(constraints, c)) constraints.push_back(c);
    }
    for (auto* constraint : constraints)
        commands.Add(std::make_unique<DeleteConstraintCommand<TimeT>>(constraint));
    for (auto* activity : activities)
        if (auto command = CreateQuietDelete(activity)) commands.Add(std::move(command));
}

// The plan activities on the row whose stored range starts before the plan period are divided,
// so that the part before the period stays where it was.
void CollectDivideCommands(PlanSchema<Task, Resource, Time>& schema, PlanSchemaRow<Task, Resource, Time>* row,
                           ChildCommands& commands)
{
    ProjectList<Time>* projects = FindProjectList(schema.GetPlan());
    if (!projects || !schema.GetPlan()) return;
    const Time planStart = schema.GetPlan()->GetPeriod().From();
    // One record shared by the divide commands of all projects in this run.
    auto together = std::make_shared<DividedActivities<Time>>();
    for (auto* project : *projects) {
        // A copy, so that the loop does not depend on the project's own list while divide commands
        // are being created.
        const std::vector<ProjectActivity<Time>*> activities(project->GetActivities().begin(),
                                                             project->GetActivities().end());
        for (auto* activity : activities) {
            const Range<Day<Time>> own = activity->GetPeriod();
            if (!own.IsValid() || own.IsEmpty()) continue;
            if (activity->GetRow() != row) continue;
            // Strictly before: with a plan from day 10, an activity from day 8 is divided and one
            // from day 10 stays whole.
            if (!(own.From().AsTime() < planStart)) continue;
            if (auto command = CreateDivideProjectActivityCommand<Time>(activity, together).TakeCommand())
                commands.Add(std::move(command));
        }
    }
}
} // namespace

template <class Row, class Other, class TimeT>
SyncSchemaCommandImpl<Row, Other, TimeT>::SyncSchemaCommandImpl(SchemaT* schema)
    : SyncSchemaCommand<Row>(PlanKeyOf(schema->GetPlanInstance())), schema_(schema)
{
}

template <class Row, class Other, class TimeT>
SyncSchemaCommandImpl<Row, Other, TimeT>::~SyncSchemaCommandImpl()
{
    // The child commands go first, while the rows and items they were made for still exist.
    commands_.DeleteForward();
    // Rows in both lists belong to the schema. When done, the command owns the old rows that were
    // dropped; when undone, the new rows it made. Before a run both lists are empty, so nothing is
    // deleted.
    if (done_) {
        for (RowT* row : oldRows_)
            if (!Holds(newRows_, row)) delete row;
    } else {
        for (RowT* row : newRows_)
            if (!Holds(oldRows_, row)) delete row;
    }
}

// Sorts the rows into kept, new and dropped without touching the schema. With rows A, B, C and
// leaves now C, D, A, the new list is C, a fresh row for D, A, and B is dropped. A task that has
// gained children is no longer a leaf, so its row is dropped too.
template <class Row, class Other, class TimeT> void SyncSchemaCommandImpl<Row, Other, TimeT>::CollectRows()
{
    oldRows_.assign(schema_->begin(), schema_->end());
    std::vector<Row*> leaves;
    if constexpr (std::is_same_v<Row, Task>)
        LeafTasks(schema_->GetStructure(), leaves);
    else
        leaves.assign(schema_->GetStructure().begin(), schema_->GetStructure().end());
    newRows_.clear();
    for (Row* item : leaves) {
        RowT* row = FindRowOfItem(oldRows_, item);
        newRows_.push_back(row ? row : new RowT(schema_, item));
    }
    dropped_.clear();
    for (RowT* row : oldRows_)
        if (!FindRowOfItem(newRows_, row->GetItem())) dropped_.push_back(row);
}

// Needs the dropped rows from CollectRows. Task rows lose whole activities, resource rows in real
// time only their plan items. For resource rows in TimeSpan no command is made: their entries stay
// on the row that is set aside.
template <class Row, class Other, class TimeT> void SyncSchemaCommandImpl<Row, Other, TimeT>::CollectRemoved()
{
    if constexpr (std::is_same_v<Row, Task>) {
        CollectRemovedActivities(dropped_, *schema_, commands_);
    } else if constexpr (std::is_same_v<TimeT, Time>) {
        for (RowT* row : dropped_)
            for (const auto& entry : *row)
                commands_.Add(
                    std::make_unique<DeletePlanItemCommand<Resource, Task, Time>>(entry.second.get(), 1));
    }
}

template <class Row, class Other, class TimeT>
void SyncSchemaCommandImpl<Row, Other, TimeT>::SetRows(const std::vector<RowT*>& rows)
{
    // Taken before ReleaseAll empties the schema; afterwards it is what tells a returning row from
    // one that stayed.
    const std::vector<RowT*> previous(schema_->begin(), schema_->end());
    // The rows stay alive: the two lists say who owns which. The items of a row set aside are the
    // command's with it, until the row comes back.
    for (auto& row : schema_->ReleaseAll()) {
        if (!Holds(rows, row.get()))
            for (const auto& entry : *row)
                entry.second->MarkHeld();
        static_cast<void>(row.release());
    }
    // Appending in list order gives the schema its display order. Rows that stayed are not marked
    // again.
    for (RowT* row : rows) {
        if (!Holds(previous, row))
            for (const auto& entry : *row)
                entry.second->MarkUnheld();
        schema_->Append(row);
    }
}

template <class Row, class Other, class TimeT> void SyncSchemaCommandImpl<Row, Other, TimeT>::Apply()
{
    // The rows change whatever a deletion on them answers.
    commands_.DoEach();
    // Comes after the child commands, which therefore still find the dropped rows in the schema.
    SetRows(newRows_);
    done_ = 1;
}

template <class Row, class Other, class TimeT> void SyncSchemaCommandImpl<Row, Other, TimeT>::Execute()
{
    CollectRows();
    CollectRemoved();
    Apply();
}

template <class Row, class Other, class TimeT>
void SyncSchemaCommandImpl<Row, Other, TimeT>::ExecuteForItem(Row* item)
{
    CollectRows();
    // Only task rows in real time can have activities divided. The divide commands are added ahead
    // of the deletes, and an item that is not a leaf has no row and gets none.
    if constexpr (std::is_same_v<Row, Task> && std::is_same_v<TimeT, Time>) {
        if (RowT* row = FindRowOfItem(newRows_, item)) CollectDivideCommands(*schema_, row, commands_);
    }
    CollectRemoved();
    Apply();
}

// Reverses Apply: the old rows return to the schema first, so that the content restored by the
// child commands has its rows in place.
template <class Row, class Other, class TimeT> void SyncSchemaCommandImpl<Row, Other, TimeT>::Undo()
{
    SetRows(oldRows_);
    commands_.UndoAll();
    done_ = 0;
}

// Does not collect again: the child commands refer to the row objects of the first run, so the
// stored list is reused.
template <class Row, class Other, class TimeT> void SyncSchemaCommandImpl<Row, Other, TimeT>::Redo()
{
    commands_.RedoEach();
    SetRows(newRows_);
    done_ = 1;
}

// The member definitions are visible only here, so a further combination needs a line here and its
// extern counterpart in the header.
template class SyncSchemaCommandImpl<Task, Resource, Time>;
template class SyncSchemaCommandImpl<Resource, Task, Time>;
template class SyncSchemaCommandImpl<Task, Resource, TimeSpan>;
template class SyncSchemaCommandImpl<Resource, Task, TimeSpan>;

/*
 * Builds the task tree of a plan window from stored rows. Tasks are read first, then their
 * not-available periods, which are filed under the tasks already read, then the links between
 * parents and children. Root tasks are created next, and each link hangs its child under matching
 * parents already in the tree. A task that has children on some days and none on others can become
 * two Task objects with the same id. At the end, what found no place is reported and the stored
 * positions are kept.
 */
#include "db/plan/PlanTaskLoading.h"

#include "core/plan/Task.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/UnselectedRows.h"
#include "db/plan/ConfigureTaskPlanPerioder.h"
#include "db/plan/DBGetTaskBroker.h"
#include "db/plan/DBGetTaskPeriodeBroker.h"
#include "db/plan/DBGetTaskStructureBroker.h"
#include "db/plan/TaskDayRanges.h"
#include "db/plan/TaskTreeOrder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{

using Ranges = TaskDayRanges::Ranges;

// A link to a parent is placed before the links under it, one level deep.
std::vector<TaskStructureRow> OrderStructureRows(std::vector<TaskStructureRow> links)
{
    // The reader lets each id through once, so sorting by id gives one fixed order, whatever order
    // the rows came in.
    std::sort(links.begin(), links.end(),
              [](const TaskStructureRow& a, const TaskStructureRow& b) { return a.id < b.id; });
    std::vector<char> placed(links.size(), 0);
    std::vector<TaskStructureRow> ordered;
    ordered.reserve(links.size());
    // Example: link 1 joins parent 20 to child 30, link 2 joins parent 10 to child 20. Link 1
    // needs 20, which link 2 brings in, so the result is 2, 1.
    for (std::size_t e = 0; e < links.size(); ++e) {
        if (placed[e]) continue;
        for (std::size_t d = 0; d < links.size(); ++d) {
            if (links[d].child != links[e].parent) continue;
            if (!placed[d]) {
                placed[d] = 1;
                ordered.push_back(links[d]);
            }
            break;
        }
        // A link whose parent is also its child has found itself in the loop above and is already
        // placed.
        if (placed[e]) continue;
        placed[e] = 1;
        ordered.push_back(links[e]);
    }
    return ordered;
}

// Creates the Task objects. CreateRootTasks has to run before LoadTaskTree, which only adds
// children to tasks already in the structure. The rows and links are held by reference, so both
// lists must outlive the builder.
class TreeBuilder
{
public:
    TreeBuilder(Structure<Task>& structure, const std::vector<LoadedTaskRow>& rows,
                const std::vector<TaskStructureRow>& links)
        : structure_(structure), window_(*structure.GetDateWindow()), rows_(rows), links_(links),
          ranges_(links)
    {
    }

    void CreateRootTasks()
    {
        for (const LoadedTaskRow& w : rows_) {
            if (!w.period.Overlaps(window_)) continue;
            const Range<Time> f = Range<Time>::Intersect(w.period, window_);
            if (!ranges_.IsRootOnSomeDay(w.id, f)) continue;
            const Ranges h = ranges_.RootRanges(w.id, f);
            // Example: a root on days 1 to 10 with children on days 4 to 6 gives one task for days
            // 4 to 6 and another for the remaining days.
            if (ranges_.HasNoChildrenOnSomeDayIn(w.id, h) && ranges_.HasChildrenOnSomeDayIn(w.id, h)) {
                Append(nullptr, Build(w, ranges_.ChildlessRangesIn(w.id, h)));
                Append(nullptr, Build(w, ranges_.ParentRangesIn(w.id, h)));
            } else {
                Append(nullptr, Build(w, h));
            }
        }
    }

    void LoadTaskTree()
    {
        for (const TaskStructureRow& e : links_) {
            if (!e.period.Overlaps(window_)) continue;
            const Range<Time> g = Range<Time>::Intersect(e.period, window_);
            // Parents are gathered before any child is added. A parent with two structure periods
            // overlapping the link is entered twice, once for each.
            std::vector<std::pair<Task*, Range<Time>>> candidates;
            std::vector<Task*> tree;
            // The tree is flattened anew for each link, so a task added by an earlier link can be
            // the parent in a later one. This is why the order of the links matters.
            FlattenTaskTree(structure_, tree);
            for (Task* t : tree) {
                if (t->GetId() != e.parent) continue;
                for (const auto& [start, r] : t->GetStructurePeriods())
                    if (r->Overlaps(g)) candidates.emplace_back(t, *r);
            }
            for (const auto& [t, r] : candidates)
                AddChildFromLink(*t, r, g, e.child);
        }
    }

private:
    void AddChildFromLink(Task& t, const Range<Time>& r, const Range<Time>& g, int child)
    {
        // A child added for an earlier period or link ends the call here, so both pieces below
        // have to be added in the same call.
        for (Task* existing : t.GetChildren())
            if (existing->GetId() == child) return;
        const LoadedTaskRow* w = FindRow(child);
        if (!w || !w->period.Overlaps(g)) return;
        // The common part of the parent's period, the link and the child: days 1 to 10, 5 to 20
        // and 3 to 8 give 5 to 8.
        const Range<Time> F(std::max({r.From(), g.From(), w->period.From()}),
                            std::min({r.To(), g.To(), w->period.To()}));
        const bool childless = ranges_.HasNoChildrenOnSomeDay(child, F);
        const bool parent = ranges_.HasChildrenOnSomeDay(child, F);
        if (childless) Append(&t, Build(*w, ranges_.ChildlessRanges(child, F)));
        if (parent) Append(&t, Build(*w, ranges_.ParentRanges(child, F)));
    }

    const LoadedTaskRow* FindRow(int id) const
    {
        for (const LoadedTaskRow& w : rows_)
            if (w.id == id) return &w;
        return nullptr;
    }

    std::unique_ptr<Task> Build(const LoadedTaskRow& w, const Ranges& ranges)
    {
        // Without ranges there is no task; Append accepts the null and does nothing.
        if (ranges.empty()) return nullptr;
        StructurePeriodMap periods;
        for (const Range<Time>& range : ranges)
            periods[range.From()] = std::make_unique<Range<Time>>(range);
        ConfigureTaskPlanPerioder factory(w, structure_);
        // The task is given its whole stored period; the ranges cut to the window go in as
        // structure periods.
        return std::make_unique<Task>(&structure_, structure_, w.id, w.workTeam, w.period, std::move(periods),
                                      factory);
    }

    void Append(Task* parent, std::unique_ptr<Task> task)
    {
        if (!task) return;
        // Ownership leaves the unique_ptr here and goes with the raw pointer to the parent or the
        // structure.
        if (parent)
            parent->AddChild(task.release());
        else
            structure_.Append(task.release());
    }

    Structure<Task>& structure_;
    const Range<Time> window_;
    const std::vector<LoadedTaskRow>& rows_;
    const std::vector<TaskStructureRow>& links_;
    TaskDayRanges ranges_;
};

// The rows that found no place in the tree, and the links that placed nothing, left out. Their rows
// stay: the save rewrites only what the tree holds, and the links of tasks it does not hold.
void ReportUnplaced(Structure<Task>& structure, const std::vector<LoadedTaskRow>& rows,
                    const std::vector<TaskStructureRow>& links)
{
    const Range<Time> window = *structure.GetDateWindow();
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    std::set<int> placed;
    for (const Task* task : tree)
        placed.insert(task->GetId());
    // Holds rows outside the window too, so a child lying there is not reported as unread.
    std::set<int> read;
    for (const LoadedTaskRow& w : rows) {
        read.insert(w.id);
        if (w.period.Overlaps(window) && !placed.count(w.id))
            LeftOut("Task", w.id,
                    "it has no place in the task tree: its parent was not read, or its links form a loop");
    }
    for (const TaskStructureRow& e : links) {
        if (!e.period.Overlaps(window)) continue;
        if (!read.count(e.child))
            LeftOut("TaskStructure", e.id, "its child task " + std::to_string(e.child) + " was not read");
        else if (!placed.count(e.parent))
            LeftOut("TaskStructure", e.id,
                    "its parent task " + std::to_string(e.parent) + " is not in the task tree");
    }
}

// The positions the rows hold, in the order the tree shows them: a save keeps them while the
// planner moves no task.
void KeepStoredTaskOrder(Structure<Task>& structure, const std::vector<LoadedTaskRow>& rows)
{
    std::map<int, int> stored;
    for (const LoadedTaskRow& w : rows)
        stored.try_emplace(w.id, w.seq);
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    // A task split in two stands in this list twice, both times with the position of its one row.
    std::vector<std::pair<int, int>> walk;
    for (const Task* task : tree)
        walk.emplace_back(task->GetId(), stored[task->GetId()]);
    structure.GetStoredOrder().Keep(std::move(walk));
}

} // namespace

void LoadPlanTasks(Structure<Task>& structure)
{
    const Range<Time> window = *structure.GetDateWindow();
    std::vector<LoadedTaskRow> rows;
    {
        // The constructor does the reading, and the block ends this reader before the next one
        // starts.
        DBGetTaskBroker reader(rows, window);
    }
    {
        DBGetTaskPeriodeBroker reader(rows, window);
    }
    std::vector<TaskStructureRow> read;
    // The reader makes a missing table anew, empty: the tasks then stand at the top of the tree.
    const bool treeStored = TableExists("TaskStructure") != 0;
    {
        DBGetTaskStructureBroker reader(window, read);
    }
    if (!treeStored && !rows.empty())
        ReportLeftOutRow("TaskStructure", std::string(),
                         "the table of the task tree was missing and is made anew, empty, so every task "
                         "stands at the top of the tree");
    ReportUnselectedDatedRows("Task", "taskType", window);
    ReportUnselectedDatedRows("TaskNotDisp", "task", window);
    ReportUnselectedDatedRows("TaskStructure", "child", window);
    const std::vector<TaskStructureRow> links = OrderStructureRows(std::move(read));
    TreeBuilder builder(structure, rows, links);
    builder.CreateRootTasks();
    builder.LoadTaskTree();
    ReportUnplaced(structure, rows, links);
    KeepStoredTaskOrder(structure, rows);
    SetTaskSequences(structure);
}

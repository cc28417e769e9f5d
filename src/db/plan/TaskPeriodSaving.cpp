/*
 * Reconciles the stored period rows with the periods the task tree holds in memory. The writer's
 * constructor walks the tree once, separates periods that have a row from new ones, notes which
 * stretches each task shows and reads the stored rows. Write then handles removed rows, held rows
 * and new periods in turn: what a row has outside the shown stretches is kept, the pieces in
 * memory are added, and the pieces take the ids of their rows. Task ids must be set beforehand,
 * since the maps are keyed by them.
 */
#include "db/plan/TaskPeriodSaving.h"

#include "core/plan/PlanPeriode.h"
#include "core/plan/Task.h"
#include "db/plan/DBStoreTaskPeriodeBroker.h"
#include "db/plan/DBStoredTaskPeriodeBroker.h"
#include "db/plan/TaskTreeOrder.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace
{

using Ranges = std::vector<Range<Time>>;

// Ranges 1-3 and 3-5 become 1-5 with Join and stay two with KeepApart; 1-4 and 3-5 become 1-5
// either way.
enum class Touching { Join, KeepApart };

// Sorted by start; ranges that overlap become one, and so do ranges that only touch when asked.
Ranges Merge(Ranges ranges, Touching touching = Touching::Join)
{
    std::sort(ranges.begin(), ranges.end(),
              [](const Range<Time>& a, const Range<Time>& b) { return a.From() < b.From(); });
    Ranges merged;
    for (const Range<Time>& r : ranges) {
        // Intersecting with the window can leave an empty range, which must not end up as a row.
        if (!(r.From() < r.To())) continue;
        const bool joins = !merged.empty() && (touching == Touching::Join ? !(merged.back().To() < r.From())
                                                                          : r.From() < merged.back().To());
        if (joins)
            merged.back().ToRef() = std::max(merged.back().To(), r.To());
        else
            merged.push_back(r);
    }
    return merged;
}

// The parts of the range outside every range of the merged list.
Ranges Subtract(const Range<Time>& range, const Ranges& cut)
{
    // Cutting 5-10 out of 1-20 leaves 1-5 and 10-20. The cut list must be sorted, as s only moves
    // forward.
    Ranges rest;
    Time s = range.From();
    for (const Range<Time>& c : cut) {
        if (!(s < range.To())) break;
        if (!(c.From() < range.To()) || !(s < c.To())) continue;
        if (s < c.From()) rest.emplace_back(s, c.From());
        s = std::max(s, c.To());
    }
    if (s < range.To()) rest.emplace_back(s, range.To());
    return rest;
}

class TaskPeriodWriter
{
public:
    explicit TaskPeriodWriter(Structure<Task>& structure) : window_(*structure.GetDateWindow())
    {
        std::vector<Task*> tree;
        FlattenTaskTree(structure, tree);
        for (Task* task : tree) {
            // Several places of one task share its id, so their stretches collect in one entry,
            // merged further down.
            Ranges& shown = visible_[task->GetId()];
            for (const auto& [start, period] : task->GetStructurePeriods())
                shown.push_back(Range<Time>::Intersect(*period, window_));
            for (const auto& [start, period] : task->GetPlanPeriods()) {
                if (period->GetId() != 0) {
                    // These are raw pointers into the tasks, so the tree must keep its periods
                    // until the writer is done.
                    held_[period->GetId()].push_back(period.get());
                    holderTask_[period->GetId()] = task->GetId();
                } else {
                    fresh_[task->GetId()].push_back(period.get());
                }
                period->SetFlag(0);
            }
        }
        for (auto& [task, shown] : visible_)
            shown = Merge(shown);
        DBStoredTaskPeriodeBroker reader(stored_, window_);
    }

    void Write(const IdList& deleted)
    {
        // The set removes repeated ids. A removed id that some task still holds is left to the
        // next loop, which writes it with its pieces.
        for (int id : std::set<int>(deleted.begin(), deleted.end()))
            if (id != 0 && !held_.count(id)) WriteStored(id, nullptr, {});
        for (auto& [id, pieces] : held_)
            WriteStored(id, &holderTask_[id], pieces);
        for (auto& [task, pieces] : fresh_)
            WriteFresh(task, pieces);
    }

private:
    const Ranges& VisibleOf(int task)
    {
        // A task the tree no longer shows could only have been seen inside the window.
        auto found = visible_.find(task);
        return found != visible_.end() ? found->second : windowOnly_;
    }

    void WriteStored(int id, const int* holder, const std::vector<PlanPeriode*>& pieces)
    {
        auto row = stored_.find(id);
        const bool exists = row != stored_.end();
        const int task = holder ? *holder : (exists ? row->second.task : 0);
        // A row 1-20 whose task shows 5-15 keeps 1-5 and 15-20. With a piece 5-8 in memory the
        // merge gives 1-8 and 15-20: the row takes the first, a new row the second.
        Ranges ranges = exists ? Subtract(row->second.period, VisibleOf(task)) : Ranges{};
        for (PlanPeriode* piece : pieces)
            ranges.push_back(*piece);
        ranges = Merge(std::move(ranges));
        if (ranges.empty()) {
            writer_.Delete(id);
            return;
        }
        std::vector<int> ids(ranges.size(), 0);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            if (i == 0 && exists) {
                ids[i] = id;
                writer_.UpdateRange(id, task, ranges[i]);
            } else {
                writer_.InsertRange(ids[i], task, ranges[i]);
            }
        }
        AssignIds(pieces, ranges, ids);
    }

    // New periods that only touch were marked one by one and stay apart, as the task shows them:
    // joined in one row they would come back as one. Those that overlap (one stretch marked on
    // two places of the task) share a row.
    void WriteFresh(int task, const std::vector<PlanPeriode*>& pieces)
    {
        Ranges ranges;
        for (PlanPeriode* piece : pieces)
            ranges.push_back(*piece);
        ranges = Merge(std::move(ranges), Touching::KeepApart);
        std::vector<int> ids(ranges.size(), 0);
        for (std::size_t i = 0; i < ranges.size(); ++i)
            writer_.InsertRange(ids[i], task, ranges[i]);
        AssignIds(pieces, ranges, ids);
    }

    // Every piece takes the id of the row that covers it.
    static void AssignIds(const std::vector<PlanPeriode*>& pieces, const Ranges& ranges,
                          const std::vector<int>& ids)
    {
        // Merging only widens ranges, so a piece that is not empty lies whole in one of them. A
        // piece 12-15 joined to a kept 15-20 thus moves to the row of 12-20.
        for (PlanPeriode* piece : pieces)
            for (std::size_t i = 0; i < ranges.size(); ++i)
                if (ranges[i].From() <= piece->From() && piece->To() <= ranges[i].To()) {
                    piece->SetId(ids[i]);
                    break;
                }
    }

    const Range<Time> window_;
    // Initialised from window_, so it must stay declared after it.
    const Ranges windowOnly_{window_};
    std::map<int, Ranges> visible_;
    std::map<int, std::vector<PlanPeriode*>> held_;
    std::map<int, int> holderTask_;
    std::map<int, std::vector<PlanPeriode*>> fresh_;
    std::map<int, StoredTaskPeriode> stored_;
    DBStoreTaskPeriodeBroker writer_;
};

} // namespace

void SaveTaskPeriods(Structure<Task>& structure)
{
    TaskPeriodWriter writer(structure);
    IdList& deleted =
        structure.GetDeletedPeriodIds(static_cast<StructureCleanupManager::ItemPeriode*>(nullptr));
    writer.Write(deleted);
    // Emptied so that the next save does not handle the same removals again.
    deleted.clear();
}

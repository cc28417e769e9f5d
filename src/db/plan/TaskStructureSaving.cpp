#include "db/plan/TaskStructureSaving.h"

#include "core/plan/Task.h"
#include "db/plan/DBGetTaskStructureBroker.h"
#include "db/plan/DBStoreTaskStructureBroker.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace
{

struct PairLink {
    TaskStructureRow row;
    // A stored link of the pair still reaches into the plan window.
    bool stored = false;
};

using PairMap = std::map<std::pair<int, int>, PairLink>;

void CollectPairs(const ptrlist<Task>& tasks, PairMap& pairs)
{
    for (const Task* parent : tasks) {
        for (const Task* child : parent->GetChildren()) {
            const Range<Time> span = Range<Time>::Intersect(parent->GetPeriod(), child->GetPeriod());
            auto [it, added] = pairs.try_emplace({parent->GetId(), child->GetId()},
                                                 PairLink{{span, parent->GetId(), child->GetId(), 0}});
            if (!added) {
                Range<Time>& p = it->second.row.period;
                p = Range<Time>(std::min(p.From(), span.From()), std::max(p.To(), span.To()));
            }
        }
        CollectPairs(parent->GetChildren(), pairs);
    }
}

} // namespace

void SaveTaskStructure(Structure<Task>& structure, const std::set<int>& known)
{
    const Range<Time> window = *structure.GetDateWindow();
    Time before = window.From();
    Time after = window.To();
    before.SubtractDays(1);
    after.AddDays(1);
    std::vector<TaskStructureRow> links;
    {
        DBGetTaskStructureBroker reader(Range<Time>(before, after), links);
    }
    const std::vector<TaskStructureRow> stored = links;

    PairMap pairs;
    CollectPairs(structure, pairs);
    for (TaskStructureRow& link : links) {
        auto found = pairs.find({link.parent, link.child});
        if (found != pairs.end()) {
            // Every stored link of a pair still in the tree is kept (a child that left and came back
            // has two), cut to the overlap of the two tasks.
            const Range<Time>& p = found->second.row.period;
            link.period =
                Range<Time>(std::max(link.period.From(), p.From()), std::min(link.period.To(), p.To()));
            if (link.period.Overlaps(window)) found->second.stored = true;
        } else if (link.period.Overlaps(window) && known.count(link.parent) && known.count(link.child)) {
            link.period.ToRef() = window.From();
        }
    }
    // Only the links whose period changed, and the empty ones, which go, are written: the others
    // stay as they are stored.
    std::vector<TaskStructureRow> changed;
    for (std::size_t at = 0; at < links.size(); ++at)
        if (!(links[at].period == stored[at].period) || !(links[at].period.From() < links[at].period.To()))
            changed.push_back(links[at]);
    // A pair of the tree that no stored link shows in the window is written anew, also when a link
    // of it ends where the window starts: otherwise the tree would not come back as it was saved.
    for (auto& [key, pair] : pairs) {
        if (pair.stored) continue;
        TaskStructureRow row = pair.row;
        row.period.FromRef() = std::max(window.From(), row.period.From());
        changed.push_back(row);
    }
    DBStoreTaskStructureBroker writer(changed);
    writer.WriteAll();
}

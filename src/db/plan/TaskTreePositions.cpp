#include "db/plan/TaskTreePositions.h"

#include "core/plan/Task.h"
#include "db/plan/TaskTreeOrder.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace
{

// One place of a list of the tree, a row shown at several places next to each other counted once:
// the walk's indexes of those places.
struct Entry {
    int id = 0;
    std::vector<std::size_t> places;
};

class Numbering
{
public:
    Numbering(Structure<Task>& structure, PositionedLists positioned) : positioned_(positioned)
    {
        FlattenTaskTree(structure, walk_);
        for (std::size_t at = 0; at < walk_.size(); ++at)
            index_[walk_[at]] = at;
        for (const auto& [id, position] : structure.GetStoredOrder().Walk())
            stored_.try_emplace(id, position);
        for (const auto& [id, position] : stored_)
            highest_ = std::max<std::int64_t>(highest_, position);
        positions_.assign(walk_.size(), std::nullopt);
        lists_.push_back(EntriesOf(structure));
        for (const Task* task : walk_)
            if (!task->GetChildren().IsEmpty()) lists_.push_back(EntriesOf(task->GetChildren()));
    }

    // False where no numbering keeps the tree's order.
    bool Number()
    {
        for (std::size_t list = 0; list < lists_.size(); ++list)
            if (!NumberList(lists_[list], list == 0 || positioned_ == PositionedLists::Every)) return false;
        return Consistent();
    }

    std::vector<int> Positions() const
    {
        std::vector<int> positions;
        for (const std::optional<int>& position : positions_)
            positions.push_back(position.value_or(0));
        return positions;
    }

private:
    std::vector<Entry> EntriesOf(const ptrlist<Task>& tasks) const
    {
        std::vector<Entry> entries;
        for (Task* task : tasks) {
            const std::size_t at = index_.at(task);
            if (!entries.empty() && task->GetId() != 0 && entries.back().id == task->GetId())
                entries.back().places.push_back(at);
            else
                entries.push_back(Entry{task->GetId(), {at}});
        }
        return entries;
    }

    std::optional<int> StoredOf(const Entry& entry) const
    {
        if (entry.id == 0) return std::nullopt;
        auto found = stored_.find(entry.id);
        if (found == stored_.end()) return std::nullopt;
        return found->second;
    }

    void Give(const Entry& entry, int position)
    {
        for (std::size_t at : entry.places)
            positions_[at] = position;
        if (entry.id != 0) given_.try_emplace(entry.id, position);
    }

    // The most entries of an ordered list that can keep their stored positions, the others numbered
    // between them: kept entries i < j need room for the j - i - 1 between, so s(j) - s(i) >= j - i,
    // that is s - index never falls along the kept ones; the entries before the first and after the
    // last kept one need room down to INT_MIN and up to INT_MAX.
    std::vector<char> LongestFit(const std::vector<Entry>& entries) const
    {
        const std::size_t n = entries.size();
        std::vector<std::optional<std::int64_t>> slack(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::optional<int> own = StoredOf(entries[i]);
            if (!own) continue;
            const std::int64_t value = *own;
            const auto index = static_cast<std::int64_t>(i);
            if (value - index < INT_MIN || value + static_cast<std::int64_t>(n - 1 - i) > INT_MAX) continue;
            slack[i] = value - index;
        }
        std::vector<std::size_t> length(n, 0), before(n, n);
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!slack[i]) continue;
            length[i] = 1;
            for (std::size_t j = 0; j < i; ++j)
                if (slack[j] && *slack[j] <= *slack[i] && length[j] + 1 > length[i]) {
                    length[i] = length[j] + 1;
                    before[i] = j;
                }
            if (best == n || length[i] > length[best]) best = i;
        }
        std::vector<char> keep(n, 0);
        for (std::size_t i = best; i < n; i = before[i])
            keep[i] = 1;
        return keep;
    }

    bool NumberList(const std::vector<Entry>& entries, bool ordered)
    {
        if (!ordered) return NumberUnordered(entries);
        const std::vector<char> keep = LongestFit(entries);
        std::size_t first = 0;
        while (first < entries.size() && !keep[first])
            ++first;
        // Before the first kept entry from 1 where there is room, else right below it.
        std::int64_t next = 1;
        if (first < entries.size() && *StoredOf(entries[first]) <= static_cast<std::int64_t>(first))
            next = *StoredOf(entries[first]) - static_cast<std::int64_t>(first);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::int64_t position = keep[i] ? *StoredOf(entries[i]) : next;
            Give(entries[i], static_cast<int>(position));
            highest_ = std::max(highest_, position);
            next = position + 1;
        }
        return true;
    }

    // The load takes these lists in the order of their links: a row keeps its position, the one it
    // took at an earlier place or its stored one, and a new row takes one above all others.
    bool NumberUnordered(const std::vector<Entry>& entries)
    {
        for (const Entry& entry : entries) {
            auto earlier = given_.find(entry.id);
            if (earlier != given_.end()) {
                Give(entry, earlier->second);
            } else if (const std::optional<int> own = StoredOf(entry)) {
                Give(entry, *own);
            } else {
                if (highest_ >= INT_MAX) return false;
                Give(entry, static_cast<int>(++highest_));
            }
        }
        return true;
    }

    // Every place of a row has the one position the row can hold.
    bool Consistent() const
    {
        std::map<int, int> byId;
        for (std::size_t at = 0; at < walk_.size(); ++at) {
            if (!positions_[at]) return false;
            if (walk_[at]->GetId() == 0) continue;
            auto [known, first] = byId.try_emplace(walk_[at]->GetId(), *positions_[at]);
            if (!first && known->second != *positions_[at]) return false;
        }
        return true;
    }

    PositionedLists positioned_;
    std::vector<Task*> walk_;
    std::map<const Task*, std::size_t> index_;
    std::map<int, int> stored_;
    std::int64_t highest_ = 0;
    std::vector<std::optional<int>> positions_;
    // The position each row took at its first place.
    std::map<int, int> given_;
    std::vector<std::vector<Entry>> lists_;
};

} // namespace

std::vector<int> TaskTreePositions(Structure<Task>& structure, PositionedLists positioned)
{
    std::vector<Task*> walk;
    FlattenTaskTree(structure, walk);
    std::vector<int> ids;
    for (const Task* task : walk)
        ids.push_back(task->GetId());
    std::vector<int> positions;
    if (structure.GetStoredOrder().PositionsFor(ids, positions)) return positions;
    // A tree none of whose rows is stored yet is numbered along its walk.
    if (!structure.GetStoredOrder().Walk().empty()) {
        Numbering numbering(structure, positioned);
        if (numbering.Number()) return numbering.Positions();
    }
    SetTaskSequences(structure);
    positions.clear();
    for (const Task* task : walk)
        positions.push_back(task->GetSequence());
    return positions;
}

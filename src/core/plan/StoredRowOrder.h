#pragma once

#include <utility>
#include <vector>

// Ranked rows as the database last held them: their ids in the order they are shown (a task tree's
// walk, where a row shown at several places comes once per place; a requirement's competences) and
// the position stored for each. While exactly these rows are shown in this order, a save writes back
// the stored positions, so that the rows keep theirs also where the read left others out; once the
// planner adds, moves or removes one, they are numbered anew.
class StoredRowOrder
{
public:
    // The walk of the rows with the position of each.
    void Keep(std::vector<std::pair<int, int>> walk) { walk_ = std::move(walk); }
    void Append(int id, int position) { walk_.emplace_back(id, position); }
    // The stored position of each id of the walk, in its order, when the walk is the stored one;
    // false otherwise.
    bool PositionsFor(const std::vector<int>& walk, std::vector<int>& positions) const;
    // The walk with the position of each, as kept.
    const std::vector<std::pair<int, int>>& Walk() const { return walk_; }

private:
    std::vector<std::pair<int, int>> walk_;
};

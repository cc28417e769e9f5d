/*
 * Compares a walk with the stored one, id by id, and copies the positions along the way.
 */
#include "core/plan/StoredRowOrder.h"

bool StoredRowOrder::PositionsFor(const std::vector<int>& walk, std::vector<int>& positions) const
{
    positions.clear();
    if (walk.size() != walk_.size()) return false;
    for (std::size_t at = 0; at < walk.size(); ++at) {
        // Positions copied before the mismatch stay in the output, so it counts only when the
        // answer is true.
        if (walk[at] != walk_[at].first) return false;
        positions.push_back(walk_[at].second);
    }
    return true;
}

/*
 * Turns the bars of one predecessor's successors into polylines. AddLine files each line by
 * quadrant, row and left edge; Route then lays out the quadrants, the leftward ones from the bar's
 * top or bottom edge, the rightward ones from its right end. File every line before routing,
 * because the lane heights of the leftward quadrants depend on the number of rows.
 */
#include "graphics/constraints/ConstraintLineRouter.h"

#include "graphics/constraints/ConstraintGraphicBase.h"
#include "platform/mfc/CDC.h"

#include <algorithm>
#include <vector>

namespace
{
// The groups of a quadrant in routing order, each with its entries in routing order.
std::vector<std::vector<ConstraintLineEntry*>>
Ordered(std::map<int, std::multimap<int, ConstraintLineEntry>>& quadrant, bool descending)
{
    // Holds pointers into the map's nodes, valid as long as no entry is erased.
    std::vector<std::vector<ConstraintLineEntry*>> groups;
    auto addGroup = [&groups, descending](std::multimap<int, ConstraintLineEntry>& row) {
        std::vector<ConstraintLineEntry*> entries;
        for (auto& [left, entry] : row)
            entries.push_back(&entry);
        // Entries with the same left edge thereby also swap their filing order.
        if (descending) std::reverse(entries.begin(), entries.end());
        groups.push_back(std::move(entries));
    };
    if (descending)
        for (auto it = quadrant.rbegin(); it != quadrant.rend(); ++it)
            addGroup(it->second);
    else
        for (auto& [key, row] : quadrant)
            addGroup(row);
    return groups;
}
} // namespace

void ConstraintLineRouter::AddLine(ConstraintGraphicBase* line, const RECT& target)
{
    // The comparison is strict: with the source ending at 100, a successor starting at 100 counts
    // as above or below, one at 101 as right.
    const bool toTheRight = source_.right < target.left;
    Quadrant* quadrant = nullptr;
    int key = static_cast<int>(target.top);
    if (target.top < source_.top) {
        quadrant = toTheRight ? &aboveRight_ : &above_;
    } else if (toTheRight) {
        quadrant = &right_;
    } else {
        quadrant = &below_;
        // Its real top would sort it first among the rows below; the large key puts it last,
        // giving it the lane nearest the bar. Row tops must stay under this key.
        if (target.top == source_.top) key = OwnRowKey;
    }
    (*quadrant)[key].emplace(static_cast<int>(target.left), ConstraintLineEntry{target, line});
}

void ConstraintLineRouter::Route(CDC& dc)
{
    POINT ends[2] = {{0, 0}, {6, 0}};
    dc.DPtoLP(ends, 2);
    // Taking the difference cancels the mapping's origin and leaves 6 device pixels as a plan
    // width.
    const LONG step = ends[1].x - ends[0].x;
    RouteLeftward(above_, false, step);
    RouteRightward(aboveRight_, false, step);
    RouteRightward(right_, true, step);
    RouteLeftward(below_, true, step);
}

// Above: the nearest row first, its lane highest over the bar's right end; below: the nearest row
// first, its lane lowest. Each entry turns at least 2 steps left of the one routed before it.
void ConstraintLineRouter::RouteLeftward(Quadrant& quadrant, bool below, LONG step)
{
    const RECT& s = source_;
    const LONG h = (s.bottom - s.top) / 2;
    const auto groups = Ordered(quadrant, !below);
    const LONG count = static_cast<LONG>(groups.size());
    LONG previousX = 0;
    for (LONG g = 0; g < count; ++g) {
        const LONG n = g + 1;
        // With three rows below, right 200, bottom 100, step 6 and h 10, the lines start at x 194,
        // 188 and 182 and run along levels 130, 120 and 110.
        const LONG c = count - g;
        const LONG startX = s.right - n * step;
        const LONG edge = below ? s.bottom : s.top;
        const LONG level = below ? s.bottom + h * c : s.top - h * c;
        for (ConstraintLineEntry* entry : groups[std::size_t(g)]) {
            const RECT& t = entry->target;
            LONG x = t.left - 2 * step;
            // The spacing applies from the second group on, except in the own row. With step 6,
            // left 100 and previousX 80, x moves from 88 to 68.
            if (n != 1 && !(below && t.top == s.top)) x = std::min(x, previousX - 2 * step);
            previousX = x;
            const LONG middle = t.top + h;
            entry->line->GetPoints() = {
                {startX, edge}, {startX, level}, {x, level}, {x, middle}, {t.left, middle}};
        }
    }
}

// The lines leave the middle of the bar's right end; each group's vertical one step further right.
void ConstraintLineRouter::RouteRightward(Quadrant& quadrant, bool descending, LONG step)
{
    const RECT& s = source_;
    const LONG h = (s.bottom - s.top) / 2;
    // Both callers choose the order that puts the farthest row first. It gets the innermost
    // vertical, so lines to nearer rows turn further out without crossing it.
    const auto groups = Ordered(quadrant, descending);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const LONG x = s.right + static_cast<LONG>(g + 1) * step;
        for (ConstraintLineEntry* entry : groups[g]) {
            const RECT& t = entry->target;
            entry->line->GetPoints() = {
                {s.right, s.top + h}, {x, s.top + h}, {x, t.top + h}, {t.left, t.top + h}};
        }
    }
}

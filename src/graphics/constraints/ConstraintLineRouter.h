#pragma once

#include "graphics/constraints/ConstraintLineEntry.h"

#include <map>

class CDC;

// Lays out the lines that leave one predecessor's bar: the successors are sorted into the
// quadrants above, above-right, right and below the bar and grouped by their row, and each group
// gets a lane of its own, staggered by 6 device pixels sideways and half a bar height up or down,
// so the lines fan out instead of lying on one another. Every filed line is routed, also when
// another successor of the same group starts at the same place.
class ConstraintLineRouter
{
public:
    // The row key of the successors in the predecessor's own row below the bar: after every row.
    static constexpr int OwnRowKey = 1000000;

    explicit ConstraintLineRouter(const RECT& source) : source_(source) {}

    void AddLine(ConstraintGraphicBase* line, const RECT& target);
    // Gives every filed line a fresh list of points, in plan coordinates.
    void Route(CDC& dc);

private:
    // Left edge of the successor to its entries, in the order filed.
    using RowMap = std::multimap<int, ConstraintLineEntry>;
    // Row key to the row's entries.
    using Quadrant = std::map<int, RowMap>;

    void RouteLeftward(Quadrant& quadrant, bool below, LONG step);
    void RouteRightward(Quadrant& quadrant, bool descending, LONG step);

    RECT source_;
    Quadrant above_;
    Quadrant aboveRight_;
    Quadrant right_;
    Quadrant below_;
};

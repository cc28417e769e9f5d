#pragma once

#include "graphics/bars/BarKindVisitor.h"

#include <memory>
#include <optional>

class LimitsImp;

// Makes the limits that fit the grabbed bar: an assigned piece's or a whole plan item's, of its
// side and time type, for a move of the bar or for a drag of one of its edges. Other graphics make
// none and leave the holder empty.
class CalculateLimits : public BarKindVisitor
{
public:
    // edge: none for a move; 1 the start (left) edge, 0 the end (right) edge for a resize.
    explicit CalculateLimits(std::unique_ptr<LimitsImp>& limits, std::optional<int> edge = std::nullopt)
        : limits_(limits), edge_(edge)
    {
    }

private:
    int VisitPieceBar(PieceBar bar) override;
    int VisitItemBar(ItemBar bar) override;

    std::unique_ptr<LimitsImp>& limits_;
    std::optional<int> edge_;
};

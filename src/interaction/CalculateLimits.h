#pragma once

#include "graphics/Visitor.h"

#include <memory>
#include <optional>

class LimitsImp;

// Makes the limits that fit the grabbed bar: an assigned piece's or a whole plan item's, of its
// side and time type, for a move of the bar or for a drag of one of its edges. Other graphics make
// none and leave the holder empty.
class CalculateLimits : public Visitor
{
public:
    // edge: none for a move; 1 the start (left) edge, 0 the end (right) edge for a resize.
    explicit CalculateLimits(std::unique_ptr<LimitsImp>& limits, std::optional<int> edge = std::nullopt)
        : limits_(limits), edge_(edge)
    {
    }

    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar) override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;

private:
    template <class Bar> int Piece(Bar* bar);
    template <class Bar> int Item(Bar* bar);

    std::unique_ptr<LimitsImp>& limits_;
    std::optional<int> edge_;
};

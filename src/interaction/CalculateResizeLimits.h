#pragma once

#include "graphics/Visitor.h"

#include <memory>

class LimitsImp;

// Makes the limits of dragging one edge of the grabbed bar: an assigned piece's or a whole plan
// item's, of its side and time type. Other graphics make none and leave the holder empty.
class CalculateResizeLimits : public Visitor
{
public:
    // Edge 1 is the start, 0 the end.
    CalculateResizeLimits(std::unique_ptr<LimitsImp>& limits, int edge) : limits_(limits), edge_(edge) {}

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
    int edge_;
};

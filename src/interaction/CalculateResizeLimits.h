#pragma once

#include "graphics/Visitor.h"

#include <memory>

class LimitsImp;

// Makes the limits of dragging one edge of the grabbed bar (edge 1 the start, 0 the end). A plan
// item bar gets its reach within its row and its open time; other graphics make none and leave
// the holder empty.
class CalculateResizeLimits : public Visitor
{
public:
    CalculateResizeLimits(std::unique_ptr<LimitsImp>& limits, int edge) : limits_(limits), edge_(edge) {}

    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;

private:
    template <class Bar> int Item(Bar* bar);

    std::unique_ptr<LimitsImp>& limits_;
    int edge_;
};

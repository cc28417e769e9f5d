#pragma once

#include "graphics/Visitor.h"

#include <variant>

// A row's bars of either side and time type: an assigned piece, or a whole plan item.
using PieceBar = std::variant<TemplateVagtAssignmentGraphic*, TemplateActivityAssignmentGraphic*,
                              PlanVagtAssignmentGraphic*, PlanActivityAssignmentGraphic*>;
using ItemBar =
    std::variant<TemplateVagtGraphic*, TemplateActivityGraphic*, PlanVagtGraphic*, PlanActivityGraphic*>;

Graphic* GraphicOf(const PieceBar& bar);
Graphic* GraphicOf(const ItemBar& bar);

// Sends the eight bar kinds to two operations: one for the pieces, one for the items.
class BarKindVisitor : public Visitor
{
public:
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar) override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;

protected:
    virtual int VisitPieceBar(PieceBar bar) = 0;
    virtual int VisitItemBar(ItemBar bar) = 0;
};

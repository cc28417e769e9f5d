/*
 * Folds eight typed visits into two, so that a subclass can treat pieces and items without regard
 * to side or time type. Each visit hands on its pointer, which converts to the variant alternative
 * of its own type, and returns the subclass's result unchanged. GraphicOf leads back from a
 * variant to the common base.
 */
#include "graphics/bars/BarKindVisitor.h"

#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"

Graphic* GraphicOf(const PieceBar& bar)
{
    // The return type is spelled out because std::visit needs one result type for all
    // alternatives, and the bare pointers would give four.
    return std::visit([](auto* piece) -> Graphic* { return piece; }, bar);
}

Graphic* GraphicOf(const ItemBar& bar)
{
    return std::visit([](auto* item) -> Graphic* { return item; }, bar);
}

int BarKindVisitor::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return VisitPieceBar(bar);
}
int BarKindVisitor::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return VisitItemBar(bar);
}
int BarKindVisitor::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return VisitPieceBar(bar);
}
int BarKindVisitor::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return VisitItemBar(bar);
}
int BarKindVisitor::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return VisitPieceBar(bar);
}
int BarKindVisitor::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return VisitItemBar(bar);
}
int BarKindVisitor::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return VisitPieceBar(bar);
}
int BarKindVisitor::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return VisitItemBar(bar);
}

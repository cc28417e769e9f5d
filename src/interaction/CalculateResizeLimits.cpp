#include "interaction/CalculateResizeLimits.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/AssignmentResizeLimits.h"
#include "interaction/OwnerPeriod.h"
#include "interaction/PlanItemLimits.h"

namespace
{
template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> PieceLimits(Assignment<Row, Other, TimeT>* piece, int edge)
{
    return std::make_unique<AssignmentResizeLimits<Row, Other, TimeT>>(piece, edge);
}

template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> ItemLimits(PlanItem<Row, Other, TimeT>* item, int edge)
{
    const Range<TimeT> period = OwnerPeriod(*item);
    return std::make_unique<PlanItemLimits<Row, Other, TimeT>>(item, period.From(), period.To(), edge);
}
} // namespace

template <class Bar> int CalculateResizeLimits::Piece(Bar* bar)
{
    limits_ = PieceLimits(bar->GetAssignment(), edge_);
    return 1;
}

template <class Bar> int CalculateResizeLimits::Item(Bar* bar)
{
    limits_ = ItemLimits(bar->GetItem(), edge_);
    return 1;
}

int CalculateResizeLimits::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateResizeLimits::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateResizeLimits::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateResizeLimits::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Item(bar);
}
int CalculateResizeLimits::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateResizeLimits::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateResizeLimits::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateResizeLimits::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Item(bar);
}

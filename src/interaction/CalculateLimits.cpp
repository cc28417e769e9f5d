/*
 * Picks the limits object that fits a grabbed bar by visiting it. Assignment bars go through Piece
 * and whole item bars through Item; both put the result in the caller's holder and return 1.
 * Whether an edge was given then chooses between resizing and moving. The row, counterpart and
 * time types are deduced from what GetAssignment or GetItem returns, so the visit methods need not
 * name them.
 */
#include "interaction/CalculateLimits.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/AssignmentLimits.h"
#include "interaction/AssignmentResizeLimits.h"
#include "interaction/OwnerPeriod.h"
#include "interaction/PlanItemLimits.h"

namespace
{
template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> PieceLimits(Assignment<Row, Other, TimeT>* piece, std::optional<int> edge)
{
    // Tests whether an edge is given, not its value: 0 is the end edge and still means a resize.
    if (edge) return std::make_unique<AssignmentResizeLimits<Row, Other, TimeT>>(piece, *edge);
    return std::make_unique<AssignmentLimits<Row, Other, TimeT>>(piece);
}

template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> ItemLimits(PlanItem<Row, Other, TimeT>* item, std::optional<int> edge)
{
    const Range<TimeT> period = OwnerPeriod(*item);
    if (edge)
        return std::make_unique<PlanItemLimits<Row, Other, TimeT>>(item, period.From(), period.To(), *edge);
    // PlanItemLimits serves both cases, and leaving out the edge makes it the limits of a move;
    // pieces have a class for each case instead.
    return std::make_unique<PlanItemLimits<Row, Other, TimeT>>(item, period.From(), period.To());
}
} // namespace

template <class Bar> int CalculateLimits::Piece(Bar* bar)
{
    // The assignment frees any limits the holder had before, so pointers to those end here.
    limits_ = PieceLimits(bar->GetAssignment(), edge_);
    return 1;
}

template <class Bar> int CalculateLimits::Item(Bar* bar)
{
    limits_ = ItemLimits(bar->GetItem(), edge_);
    return 1;
}

int CalculateLimits::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateLimits::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateLimits::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateLimits::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Item(bar);
}
int CalculateLimits::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateLimits::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateLimits::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateLimits::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Item(bar);
}

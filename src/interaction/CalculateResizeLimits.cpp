/*
 * Chooses the limits for dragging one edge of a grabbed bar. Each visit method passes its bar to
 * Piece for an assignment or to Item for a whole plan item; these build the limits, put them in
 * the caller's holder and return 1. The edge is handed through unchanged, and its meaning is
 * settled in the limits classes.
 */
#include "interaction/CalculateResizeLimits.h"

#include "core/Plan.h"
#include "core/PlanSchema.h"
#include "core/PlanSchemaRow.h"
#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtAssignmentGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/AssignmentResizeLimits.h"
#include "interaction/PlanItemResizeLimits.h"

namespace
{
template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> PieceLimits(Assignment<Row, Other, TimeT>* piece, int edge)
{
    // The constructor reads the piece's partner at once, so the piece must be an assigned one.
    return std::make_unique<AssignmentResizeLimits<Row, Other, TimeT>>(piece, edge);
}

// Within the period of the plan or template that owns the item's row.
template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> ItemLimits(PlanItem<Row, Other, TimeT>* item, int edge)
{
    // The row and its schema must exist, as the chain relies on both; only the plan at its end may
    // be null.
    const auto* plan = item->GetRow()->GetSchema()->GetPlan();
    // Without a plan the item's own period takes its place: an item from 8:00 to 12:00 is then
    // given 8:00 and 12:00 as the ends.
    const Range<TimeT> period = plan ? plan->GetPeriod() : item->GetPeriod();
    return std::make_unique<PlanItemResizeLimits<Row, Other, TimeT>>(item, period.From(), period.To(), edge);
}
} // namespace

template <class Bar> int CalculateResizeLimits::Piece(Bar* bar)
{
    // Replacing the holder's content frees limits left from an earlier visit.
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

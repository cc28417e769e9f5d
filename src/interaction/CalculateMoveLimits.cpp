/*
 * Chooses the limits for moving a grabbed bar as a whole. Each visit method sends its bar to Piece
 * or Item, which build the limits from the model object behind the bar, store them in limits_ and
 * return 1. No edge takes part, so PlanItemLimits is made with the item and its period alone.
 */
#include "interaction/CalculateMoveLimits.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/AssignmentLimits.h"
#include "interaction/OwnerPeriod.h"
#include "interaction/PlanItemLimits.h"

namespace
{
template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> PieceLimits(Assignment<Row, Other, TimeT>* piece)
{
    // The three types come from the argument, so this one body serves all four assignment bars.
    return std::make_unique<AssignmentLimits<Row, Other, TimeT>>(piece);
}

template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> ItemLimits(PlanItem<Row, Other, TimeT>* item)
{
    // The item is limited by the period that OwnerPeriod finds for it, passed on as its two ends.
    const Range<TimeT> period = OwnerPeriod(*item);
    return std::make_unique<PlanItemLimits<Row, Other, TimeT>>(item, period.From(), period.To());
}
} // namespace

// A bar whose GetAssignment does not return an Assignment pointer fails to compile here, so a
// wrong pairing of bar and helper cannot reach run time.
template <class Bar> int CalculateMoveLimits::Piece(Bar* bar)
{
    limits_ = PieceLimits(bar->GetAssignment());
    return 1;
}

template <class Bar> int CalculateMoveLimits::Item(Bar* bar)
{
    limits_ = ItemLimits(bar->GetItem());
    return 1;
}

int CalculateMoveLimits::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateMoveLimits::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateMoveLimits::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateMoveLimits::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Item(bar);
}
int CalculateMoveLimits::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateMoveLimits::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateMoveLimits::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CalculateMoveLimits::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Item(bar);
}

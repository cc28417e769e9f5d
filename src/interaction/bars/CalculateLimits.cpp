/*
 * Chooses the limits object for a grabbed bar. The visitor gets the bar as a variant, std::visit
 * recovers its concrete type, and the helper templates deduce side and time type from its
 * assignment or plan item. The result replaces whatever the caller's holder contained.
 */
#include "interaction/bars/CalculateLimits.h"

#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "interaction/bars/AssignmentLimits.h"
#include "interaction/bars/AssignmentResizeLimits.h"
#include "interaction/bars/OwnerPeriod.h"
#include "interaction/bars/PlanItemLimits.h"

namespace
{
template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> PieceLimits(Assignment<Row, Other, TimeT>* piece, std::optional<int> edge)
{
    // This tests whether an edge was given, not its value: the end edge is 0 and must still select
    // the resize limits.
    if (edge) return std::make_unique<AssignmentResizeLimits<Row, Other, TimeT>>(piece, *edge);
    return std::make_unique<AssignmentLimits<Row, Other, TimeT>>(piece);
}

template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> ItemLimits(PlanItem<Row, Other, TimeT>* item, std::optional<int> edge)
{
    const Range<TimeT> period = OwnerPeriod(*item);
    if (edge)
        return std::make_unique<PlanItemLimits<Row, Other, TimeT>>(item, period.From(), period.To(), *edge);
    return std::make_unique<PlanItemLimits<Row, Other, TimeT>>(item, period.From(), period.To());
}
} // namespace

// The holder is a reference to the caller's pointer, so it must outlive this visitor.
int CalculateLimits::VisitPieceBar(PieceBar bar)
{
    limits_ = std::visit([this](auto* piece) { return PieceLimits(piece->GetAssignment(), edge_); }, bar);
    return 1;
}

int CalculateLimits::VisitItemBar(ItemBar bar)
{
    limits_ = std::visit([this](auto* item) { return ItemLimits(item->GetItem(), edge_); }, bar);
    return 1;
}

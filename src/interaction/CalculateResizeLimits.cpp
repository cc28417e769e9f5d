#include "interaction/CalculateResizeLimits.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/OwnerPeriod.h"
#include "interaction/PlanItemLimits.h"

namespace
{
template <class Row, class Other, class TimeT>
std::unique_ptr<LimitsImp> ItemLimits(PlanItem<Row, Other, TimeT>* item, int edge)
{
    const Range<TimeT> period = OwnerPeriodOf(*item);
    return std::make_unique<PlanItemLimits<Row, Other, TimeT>>(item, period.From(), period.To(), edge);
}
} // namespace

template <class Bar> int CalculateResizeLimits::Item(Bar* bar)
{
    limits_ = ItemLimits(bar->GetItem(), edge_);
    return 1;
}

int CalculateResizeLimits::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateResizeLimits::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Item(bar);
}
int CalculateResizeLimits::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Item(bar);
}
int CalculateResizeLimits::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Item(bar);
}

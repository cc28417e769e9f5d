/*
 * Collects one rebuild per item bar during the walk and runs them all in the destructor, in the
 * order the bars were met.
 */
#include "graphics/bars/RefreshVisitor.h"

#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"

int RefreshVisitor::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    // The bar is held by plain pointer, so it must still exist when the visitor is destroyed; the
    // same holds for the other three kinds.
    rebuilds_.push_back([bar] { bar->BuildChildren(); });
    return 0;
}
int RefreshVisitor::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    rebuilds_.push_back([bar] { bar->BuildChildren(); });
    return 0;
}
int RefreshVisitor::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    rebuilds_.push_back([bar] { bar->BuildChildren(); });
    return 0;
}
int RefreshVisitor::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    rebuilds_.push_back([bar] { bar->BuildChildren(); });
    return 0;
}

RefreshVisitor::~RefreshVisitor()
{
    for (auto& rebuild : rebuilds_)
        rebuild();
}

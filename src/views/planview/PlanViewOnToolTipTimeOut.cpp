/*
 * Looks up the graphic under the point, then its text, and replaces the tooltip factory only when
 * both are found, so a miss keeps the previous one.
 */
#include "views/planview/PlanViewOnToolTipTimeOut.h"

#include "controls/ToolTipFactory.h"
#include "graphics/GetToolTipTextVisitor.h"
#include "graphics/ToolTipFactoryVisitor.h"
#include "graphics/pictures/PlanViewPicture.h"

int PlanViewOnToolTipTimeOut::FindToolTip(POINT* point)
{
    Graphic* graphic = picture_ && point ? picture_->FindGraphicAt(*point) : nullptr;
    offset_ = POINT{12, -12};
    if (!graphic) return 0;
    if (!GetToolTipText(graphic, text_, offset_)) return 0;
    delete factory_;
    factory_ = GetToolTipFactory(graphic);
    return 1;
}

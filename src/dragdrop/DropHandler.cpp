/*
 * Turns one row-relative point into the two forms the drop rules need, plan and screen
 * coordinates, and stores them before the hit test. The context is therefore fresh even when no
 * graphic is found.
 */
#include "dragdrop/DropHandler.h"

#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

Graphic* DropHandler::GraphicAt(POINT rowPoint)
{
    PlanItemRep* rep = context_.rep;
    IPlanView* view = rep->GetView();
    const int item = rep->GetItem();
    POINT plan = rowPoint;
    {
        // The block closes the mapped context as soon as the point is converted.
        MappedWindowDC dc(view->CreateItemDCSetup(item), view->GetWindow());
        dc->DPtoLP(&plan);
    }
    POINT screen = rowPoint;
    view->RowToClient(item, screen);
    view->GetWindow()->ClientToScreen(&screen);
    context_.planPoint = plan;
    context_.screenPoint = screen;
    context_.dropX = static_cast<int>(plan.x);
    Graphic* picture = rep->GetItemRef();
    return picture ? picture->FindAt(plan) : nullptr;
}

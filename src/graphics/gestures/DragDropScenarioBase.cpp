/*
 * Runs a whole drag inside Begin: the session lives on the stack for the length of the modal loop
 * and must get its kind and payload before the loop starts.
 */
#include "graphics/gestures/DragDropScenarioBase.h"

#include "dragdrop/DragSession.h"
#include "views/planview/IPlanView.h"

DragDropScenarioBase::DragDropScenarioBase(IPlanView* view, ScenarioActivated* toolTipPreventer,
                                           void* payload, int kind)
    : Scenario(view, toolTipPreventer), payload_(payload), kind_(kind)
{
}

int DragDropScenarioBase::Begin(UINT, int, int)
{
    SetSticky(1);
    DragSession session(GetView()->GetWindow2());
    session.SetKindAndPayload(kind_, payload_);
    session.RunDragLoop();
    return 0;
}

/*
 * Takes ownership of an inner edge gesture, prepares it at the press and lends it the frame's info
 * box.
 */
#include "interaction/bars/SimpleResizeScenarioProtocol.h"

SimpleResizeScenarioProtocol::SimpleResizeScenarioProtocol(IPlanView* view, ScenarioActivated* activation,
                                                           ResizeScenarioBase* inner, int x, int y)
    : ResizeScenarioProtocol(view, activation), inner_(inner)
{
    inner_->Prepare(x, y);
    inner_->SetInfoBox(&GetInfoBox());
}

/*
 * Applies the project-mode-off redress to the collected rows when the visitor is destroyed.
 */
#include "graphics/HideProjectGraphic.h"

#include "graphics/DoHidePlanProjectGraphic.h"

HideProjectGraphic::~HideProjectGraphic()
{
    RedressRows<DoHidePlanProjectGraphic>();
}

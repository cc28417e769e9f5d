/*
 * Leaves the row work to RedressRows, naming the visitor that hides bars.
 */
#include "graphics/projects/HideProjectGraphic.h"

#include "graphics/projects/DoHidePlanProjectGraphic.h"

HideProjectGraphic::~HideProjectGraphic()
{
    RedressRows<DoHidePlanProjectGraphic>();
}

/*
 * Puts off the change to the collected rows until the visitor is destroyed.
 */
#include "graphics/ShowProjectGraphic.h"

#include "graphics/DoHidePlanActivityGraphic.h"

ShowProjectGraphic::~ShowProjectGraphic()
{
    RedressRows<DoHidePlanActivityGraphic>();
}

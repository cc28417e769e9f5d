/*
 * Does its work in the destructor, so the rows change only once the visitor's walk is over.
 */
#include "graphics/projects/ShowProjectGraphic.h"

#include "graphics/projects/DoHidePlanActivityGraphic.h"

ShowProjectGraphic::~ShowProjectGraphic()
{
    RedressRows<DoHidePlanActivityGraphic>();
}

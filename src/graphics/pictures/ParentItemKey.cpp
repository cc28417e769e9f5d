/*
 * Checks for a parent before asking for the container, and answers 0 when either is missing.
 */
#include "graphics/pictures/ParentItemKey.h"

#include "graphics/Graphic.h"

int ParentItemKey(Graphic& graphic)
{
    Graphic* container = graphic.GetParent() ? graphic.GetParentContainer() : nullptr;
    return container ? container->GetItemKey() : 0;
}

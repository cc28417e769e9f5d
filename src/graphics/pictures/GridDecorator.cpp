/*
 * Enters itself in the given list when constructed and leaves it when destroyed, unless the list
 * pointer is null.
 */
#include "graphics/pictures/GridDecorator.h"

#include "graphics/pictures/GridDecoratorList.h"

GridDecorator::GridDecorator(GridDecoratorList* list) : list_(list)
{
    if (list_) list_->Append(this);
}

GridDecorator::~GridDecorator()
{
    if (list_) list_->Remove(this);
}

/*
 * Keeps the decorator registered with its list, if given one, for its whole lifetime.
 */
#include "graphics/GridDecorator.h"

#include "graphics/GridDecoratorList.h"

GridDecorator::GridDecorator(GridDecoratorList* list) : list_(list)
{
    if (list_) list_->Append(this);
}

GridDecorator::~GridDecorator()
{
    if (list_) list_->Remove(this);
}

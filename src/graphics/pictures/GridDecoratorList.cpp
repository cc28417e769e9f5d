/*
 * Passes hit tests and the two drawing passes on to the registered decorators, and cuts their back
 * pointers when it is destroyed, so that a decorator that lives longer does not call Remove on a
 * dead list.
 */
#include "graphics/pictures/GridDecoratorList.h"

#include "graphics/pictures/GridDecorator.h"

#include <algorithm>

GridDecoratorList::~GridDecoratorList()
{
    for (GridDecorator* decorator : decorators_)
        decorator->ForgetList();
}

void GridDecoratorList::Append(GridDecorator* decorator)
{
    decorators_.push_back(decorator);
}

void GridDecoratorList::Remove(GridDecorator* decorator)
{
    // Keeps the order of the others, which the passes depend on; a decorator that is not in the
    // list changes nothing.
    decorators_.erase(std::remove(decorators_.begin(), decorators_.end(), decorator), decorators_.end());
}

Graphic* GridDecoratorList::FindGraphicAt(POINT client) const
{
    for (auto it = decorators_.rbegin(); it != decorators_.rend(); ++it)
        if (Graphic* found = (*it)->FindGraphicAt(client)) return found;
    return nullptr;
}

void GridDecoratorList::DrawBackground(const DRAWITEMSTRUCT& item) const
{
    for (GridDecorator* decorator : decorators_)
        decorator->DrawBackground(item);
}

void GridDecoratorList::DrawOverlay(const DRAWITEMSTRUCT& item) const
{
    // Walking backwards paints the first registered last, so its overlay ends on top.
    for (auto it = decorators_.rbegin(); it != decorators_.rend(); ++it)
        (*it)->DrawOverlay(item);
}

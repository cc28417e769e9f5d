#pragma once

// Told that a drop changed the rows of a list box.
class ListBoxOnDroppedAction
{
public:
    virtual ~ListBoxOnDroppedAction() = default;
    virtual void Dropped() = 0;
};

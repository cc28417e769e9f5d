#pragma once

#include "graphics/Decorator.h"

// Greys a bar of a project other than the PERT project with a halftone cover; the bar still
// answers hit tests, cursors and presses as usual.
class DeactivateDecorator : public Decorator
{
public:
    // Moves to the front of the row, so greyed bars paint first and are hit last.
    explicit DeactivateDecorator(Graphic* bar);

    // Its own visit first (nonzero ends with 1); the bar's when that answers 0.
    int Accept(Visitor* visitor) override;
    // A walk reaches the bar but not its children.
    int AcceptAll(Visitor* visitor) override { return Accept(visitor); }
    void Draw(CDC& dc) override;
};

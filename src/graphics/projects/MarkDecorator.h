#pragma once

#include "graphics/Decorator.h"

// Greys out a project bar while its project is dragged; it is drawn first in its row, so every
// other graphic paints over it and is hit before it.
class MarkDecorator : public Decorator
{
public:
    explicit MarkDecorator(Graphic* bar);

    // Its own visit first; the bar's when that answers 0.
    int Accept(Visitor* visitor) override;
    // The marked bar's children are not walked.
    int AcceptAll(Visitor* visitor) override { return Accept(visitor); }
    void Draw(CDC& dc) override;
};

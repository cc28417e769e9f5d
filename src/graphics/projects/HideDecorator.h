#pragma once

#include "graphics/Decorator.h"

// Keeps a bar in its row but makes it invisible and untouchable: nothing is drawn or hit, and a
// walk reaches the bar (so it can still be found and removed) but not the bar's children.
class HideDecorator : public Decorator
{
public:
    explicit HideDecorator(Graphic* bar) : Decorator(bar) {}

    // Its own visit first (nonzero ends with 1); the bar's when that answers 0.
    int Accept(Visitor* visitor) override;
    int AcceptAll(Visitor* visitor) override { return Accept(visitor); }
    bool ContainsPoint(POINT) override { return false; }
    bool IntersectsRect(const RECT&) override { return false; }
    Graphic* FindAt(POINT) override { return nullptr; }
    void Draw(CDC&) override {}
    void Locate(CDC&) override {}
};

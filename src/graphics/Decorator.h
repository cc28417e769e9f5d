#pragma once

#include "graphics/Graphic.h"

// Wraps one graphic in place, taking its position in the parent's list, and forwards nearly
// everything to it; a plain decorator is invisible to visitors and hit tests.
class Decorator : public Graphic
{
public:
    // The inner graphic's parent puts the decorator in its place (at the end of its list).
    explicit Decorator(Graphic* inner);
    ~Decorator() override;

    int Accept(Visitor* visitor) override;
    int AcceptAll(Visitor* visitor) override;
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    RECT GetRect() override;
    RECT GetReach() override;
    ColourValue GetColour() override;
    void Draw(CDC& dc) override;
    void Locate(CDC& dc) override;
    void AddChild(Graphic* child) override;
    void AddChildFront(Graphic* child) override;
    Graphic* RemoveFromParent(Graphic* graphic) override;
    void DeleteChildren() override;
    const Graphic* GetContainer() const override;
    Graphic* GetContainer() override;
    Children& GetChildren() override;
    const Children& GetChildren() const override;
    Graphic* FindAt(POINT point) override;
    int GetItemKey() override;
    int GetCursorId(POINT point) override;
    Graphic* ReplaceChild(Graphic* oldChild, Graphic* newChild) override;
    // Deletes the decorator, and the inner graphic with it.
    void DeleteChild(Graphic* child) override;
    // The decorator leaves its parent with the inner graphic inside.
    Graphic* RemoveChild(Graphic* child) override;

    // The inner graphic goes back to the parent (at the end of its list) and is no longer owned.
    void Unwrap();
    Graphic* GetInner() const { return inner_; }

private:
    Graphic* inner_;
};

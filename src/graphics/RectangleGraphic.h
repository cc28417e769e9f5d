#pragma once

#include "graphics/Graphic.h"

// A graphic inside a row that covers one rectangle of the row's logical space and belongs to the
// row of the picture that holds it.
class RectangleGraphic : public Graphic
{
public:
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    RECT GetRect() override { return rect_; }
    int GetItemKey() override;

    void SetRect(const RECT& rect) { rect_ = rect; }

private:
    RECT rect_{};
};

// A rectangle graphic that shows one model object (not owned).
template <class Object, class Base = RectangleGraphic> class ObjectGraphic : public Base
{
public:
    explicit ObjectGraphic(Object* object) : object_(object) {}
    Object* GetObject() const { return object_; }

private:
    Object* object_;
};

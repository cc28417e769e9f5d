#pragma once

#include "platform/win/base/Geometry.h"

class Graphic;
class GridDecoratorList;
struct DRAWITEMSTRUCT;

// A graphic that spans the whole grid rather than one row registers through this with its view
// picture, to be hit-tested before the rows and drawn in the grid's background and overlay passes.
class GridDecorator
{
public:
    explicit GridDecorator(GridDecoratorList* list);
    GridDecorator(const GridDecorator&) = delete;
    GridDecorator& operator=(const GridDecorator&) = delete;
    // Leaves the list, unless the list went first.
    virtual ~GridDecorator();

    virtual Graphic* FindGraphicAt(POINT) { return nullptr; }
    virtual void DrawBackground(const DRAWITEMSTRUCT&) {}
    virtual void DrawOverlay(const DRAWITEMSTRUCT&) {}

    // The list calls this when it is destroyed first.
    void ForgetList() { list_ = nullptr; }

private:
    GridDecoratorList* list_; // not owned
};

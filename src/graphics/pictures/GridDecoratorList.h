#pragma once

#include "platform/win/base/Geometry.h"

#include <vector>

class Graphic;
class GridDecorator;
struct DRAWITEMSTRUCT;

// The grid decorators of a view picture, in order of registration; not owned. When the list goes
// first, its decorators forget it.
class GridDecoratorList
{
public:
    GridDecoratorList() = default;
    GridDecoratorList(const GridDecoratorList&) = delete;
    GridDecoratorList& operator=(const GridDecoratorList&) = delete;
    ~GridDecoratorList();

    void Append(GridDecorator* decorator);
    void Remove(GridDecorator* decorator);

    // The last registered answers first; the first graphic found wins.
    Graphic* FindGraphicAt(POINT client) const;
    // First registered to last.
    void DrawBackground(const DRAWITEMSTRUCT& item) const;
    // Last registered to first.
    void DrawOverlay(const DRAWITEMSTRUCT& item) const;
    int GetCount() const { return static_cast<int>(decorators_.size()); }

private:
    std::vector<GridDecorator*> decorators_;
};

#pragma once

#include "graphics/Visitor.h"
#include "platform/win/base/WinTypes.h"

class Graphic;

// Lays out every column graphic of a resource situation picture for one paint: the column's place
// in the row, the strip of figures at its bottom and the bars above. Runs at construction.
class SetSizeOfPicture : public Visitor
{
public:
    SetSizeOfPicture(Graphic& picture, const RECT& cells, int columnWidth, int firstColumn, HDC dc);

    int VisitResourceSituationGraphic(ResourceSituationGraphic* graphic) override;

private:
    RECT cells_;
    int columnWidth_;
    int firstColumn_;
    HDC dc_;
};

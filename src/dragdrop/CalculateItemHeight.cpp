#include "dragdrop/CalculateItemHeight.h"

#include "core/plan/PlanSchemaRow.h"
#include "graphics/Graphic.h"

#include <algorithm>

CalculateItemHeight::CalculateItemHeight(Graphic* picture)
{
    if (picture) picture->Accept(this);
}

template <class Picture> int CalculateItemHeight::Collect(Picture* picture)
{
    // The row's lane count is the most requirements of its items or its structure item's entries.
    if (picture->GetRow()) lines_ = std::max(1, picture->GetRow()->GetLaneCount());
    return 1;
}

template class RowPictureVisitor<CalculateItemHeight>;

#pragma once

#include "core/plan/PlanItem.h"
#include "dragdrop/CollapsedHandler.h"
#include "graphics/bars/BandRect.h"
#include "graphics/pictures/BarColours.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/pictures/RowMinutes.h"

// The bar of one plan item over its whole row height, holding one requirement bar (of kind Req)
// per requirement on its own band, or, in a collapsed row of an item with several requirements,
// one summary bar (of kind Collapsed). The item moves and resizes from its open pieces, so the bar
// itself starts no gesture.
template <class Row, class Other, class TimeT, class Req, class Collapsed>
class PlanItemGraphic : public RectangleGraphic
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    PlanItemGraphic(ItemT* item, CollapsedHandler* collapsed = nullptr)
        : RectangleGraphic(GetItemColor()), item_(item), collapsed_(collapsed)
    {
        BuildChildren();
        const auto period = item->GetPeriod();
        SetRect(RECT{RowMinutes(period.From()), 0, RowMinutes(period.To()), 100});
    }

    ItemT* GetItem() const { return item_; }
    CollapsedHandler* GetCollapsedHandler() const { return collapsed_; }

    // Drops the children and builds them for the row's present collapse state and line count.
    void BuildChildren()
    {
        DeleteChildren();
        if (IsCollapsed() && item_->GetRequirements().Count() > 1) {
            AddChild(new Collapsed(item_));
            return;
        }
        BandRecord band{collapsed_ ? collapsed_->GetLineCount() : 1, 0};
        for (auto* requirement : item_->GetRequirements()) {
            AddChild(new Req(requirement, band));
            ++band.lineIndex;
        }
    }

    bool CanResize() override { return IsCollapsed(); }
    bool CanMove() override { return IsCollapsed(); }

private:
    bool IsCollapsed() const { return collapsed_ && collapsed_->IsCollapsed(); }

    ItemT* item_;                 // not owned
    CollapsedHandler* collapsed_; // the row's, not owned
};

#pragma once

#include "core/plan/PlanSchemaRow.h"
#include "dragdrop/CollapsedHandler.h"
#include "dragdrop/ItemIndex.h"
#include "graphics/Picture.h"

// The picture of one grid row: the container of every graphic of the row, drawn in list order and
// followed by the row's queued bar labels. Its key is the row key its representation's item index
// keeps; its device rectangle (the row period on screen at the last drawing) bounds the pen.
template <class Row, class Other, class TimeT> class PlanPicture : public Picture
{
public:
    using RowT = PlanSchemaRow<Row, Other, TimeT>;

    PlanPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed = nullptr)
        : row_(row), index_(index), collapsed_(collapsed)
    {
    }

    int GetItemKey() override { return index_ ? index_->GetItemKey() : 0; }
    RowT* GetRow() const { return row_; }
    CollapsedHandler* GetCollapsedHandler() const { return collapsed_; }
    const RECT& GetDeviceRect() const { return deviceRect_; }

    void Draw(CDC& dc) override { DrawRowPicture(dc, *this); }
    void Locate(CDC& dc) override { LocateRowPicture(dc, *this); }
    Graphic* FindLocatedAt(CDC& dc, POINT point) override { return FindRowPictureAt(dc, *this, point); }
    void DrawSelf(CDC& dc) override { LocateSelf(dc); }
    void LocateSelf(CDC& dc) override
    {
        if (!row_) return;
        const auto& period = row_->GetPeriod();
        deviceRect_ = RowDeviceRect(dc, RowMinutes(period.From()), RowMinutes(period.To()));
    }
    // The device point lies in the row period of the last drawing.
    bool HitsRow(int x, int y) const
    {
        return x >= deviceRect_.left && x < deviceRect_.right && y >= deviceRect_.top &&
               y < deviceRect_.bottom;
    }

private:
    RowT* row_;                   // not owned
    ItemIndex* index_;            // the representation's, not owned
    CollapsedHandler* collapsed_; // the representation's, not owned
    RECT deviceRect_{};
};

#pragma once

#include "dragdrop/ItemIndex.h"
#include "graphics/Picture.h"

template <class Row, class Other, class TimeT> class PlanSchemaRow;

// The picture of one grid row: the container of every graphic of the row. Its key is the row key
// its representation's item index keeps.
template <class Row, class Other, class TimeT> class PlanPicture : public Picture
{
public:
    using RowT = PlanSchemaRow<Row, Other, TimeT>;

    PlanPicture(RowT* row, ItemIndex* index) : row_(row), index_(index) {}

    int GetItemKey() override { return index_ ? index_->GetItemKey() : 0; }
    RowT* GetRow() const { return row_; }

private:
    RowT* row_;        // not owned
    ItemIndex* index_; // the representation's, not owned
};

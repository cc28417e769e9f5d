#pragma once

#include "dragdrop/RowPictureVisitor.h"

class PlanItemRep;

// Run over the source row picture of a copy: answers 1 when the items starting in the days
// first..last, moved by the offset in days, fit into the target row, 0 to refuse. Activity items
// are copied only along their own row.
class DoTryCopySelection : public RowPictureVisitor<DoTryCopySelection>
{
public:
    DoTryCopySelection(int first, int last, int offsetDays, PlanItemRep* target)
        : first_(first), last_(last), offset_(offsetDays), target_(target)
    {
    }

    template <class Row, class Other, class TimeT> int Collect(PlanPicture<Row, Other, TimeT>* picture);

private:
    int first_;
    int last_;
    int offset_;
    PlanItemRep* target_; // not owned
};

extern template class RowPictureVisitor<DoTryCopySelection>;

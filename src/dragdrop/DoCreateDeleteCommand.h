#pragma once

#include "dragdrop/SelectionCommandVisitor.h"

// Run over a row picture: appends the deletion of every item of the row that overlaps the days
// first..last of a selection.
class DoCreateDeleteCommand : public SelectionCommandVisitor<DoCreateDeleteCommand>
{
public:
    using SelectionCommandVisitor::SelectionCommandVisitor;
    template <class Row, class Other, class TimeT> int Collect(PlanPicture<Row, Other, TimeT>* picture);
};

extern template class RowPictureVisitor<DoCreateDeleteCommand>;

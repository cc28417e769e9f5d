#pragma once

#include "dragdrop/SelectionCommandVisitor.h"

// Run over a row picture: appends the removal of every linked segment of every item of the row
// that overlaps the days first..last of a selection; the whole item's links go, also those outside.
class DoCreateDeleteAssignmentCommand : public SelectionCommandVisitor<DoCreateDeleteAssignmentCommand>
{
public:
    using SelectionCommandVisitor::SelectionCommandVisitor;
    template <class Row, class Other, class TimeT> int Collect(PlanPicture<Row, Other, TimeT>* picture);
};

extern template class RowPictureVisitor<DoCreateDeleteAssignmentCommand>;

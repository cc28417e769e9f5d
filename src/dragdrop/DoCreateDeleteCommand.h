#pragma once

#include "commands/CommandList.h"
#include "dragdrop/RowPictureVisitor.h"

// Run over a row picture: appends the deletion of every item of the row that overlaps the days
// first..last of a selection.
class DoCreateDeleteCommand : public RowPictureVisitor<DoCreateDeleteCommand>
{
public:
    DoCreateDeleteCommand(CommandList::Commands& commands, int first, int last)
        : commands_(commands), first_(first), last_(last)
    {
    }

    template <class Row, class Other, class TimeT> int Collect(PlanPicture<Row, Other, TimeT>* picture);

private:
    CommandList::Commands& commands_;
    int first_;
    int last_;
};

extern template class RowPictureVisitor<DoCreateDeleteCommand>;

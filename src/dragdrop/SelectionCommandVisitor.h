#pragma once

#include "commands/composite/CommandList.h"
#include "dragdrop/RowPictureVisitor.h"

// A row-picture visitor that appends the commands for the row's items within the days
// first..last of a selection to a command list.
template <class Derived> class SelectionCommandVisitor : public RowPictureVisitor<Derived>
{
public:
    SelectionCommandVisitor(CommandList::Commands& commands, int first, int last)
        : commands_(commands), first_(first), last_(last)
    {
    }

protected:
    CommandList::Commands& commands_; // the list's, which owns what is appended
    int first_;
    int last_;
};

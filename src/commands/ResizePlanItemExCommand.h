#pragma once

#include "commands/ResizePlanItemSimpleCommand.h"

// A plan item's new period as one undo step of its own.
template <class Row, class Other, class TimeT>
class ResizePlanItemExCommand : public ResizePlanItemSimpleCommand<Row, Other, TimeT>
{
public:
    using ResizePlanItemSimpleCommand<Row, Other, TimeT>::ResizePlanItemSimpleCommand;

    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }
};

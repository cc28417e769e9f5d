#pragma once

#include "core/framework/Command.h"

// Brings the rows of one plan side in step with its structure after a structure command
// changed it; owned and run by that command, never recorded on its own. Exactly one of the
// two executes runs, once, before any Undo or Redo.
template <class Row> class SyncSchemaCommand : public Command
{
public:
    using Command::Command;

    // The first run, with the extra commands for the item's row.
    virtual void ExecuteForItem(Row* item) = 0;
    virtual void Execute() = 0;
    int Do() override
    {
        Execute();
        return 1;
    }
};

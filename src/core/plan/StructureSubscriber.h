#pragma once

class Command;

// The side of a plan that shows a structure's items as rows: asked by the structure commands
// for the commands that bring the rows in step with the structure.
template <class Row> class StructureSubscriber
{
public:
    virtual ~StructureSubscriber() = default;
    // A new command owned by the caller.
    virtual Command* CreateSyncCommand() = 0;
    // A new command owned by the caller, or null where rows are never merged.
    virtual Command* CreateMergeCommand(Row* a, Row* b) = 0;
};

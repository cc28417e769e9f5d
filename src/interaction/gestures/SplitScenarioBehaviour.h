#pragma once

#include "core/time/Day.h"

class Command;

// What the kind of activity decides in a split gesture: the cursor and the command.
template <class TimeT> class SplitScenarioBehaviour
{
public:
    virtual ~SplitScenarioBehaviour() = default;
    virtual int GetCursorId() = 0;
    // The split at a day strictly inside the activity's range; the caller owns it.
    virtual Command* CreateCommand(const Day<TimeT>& day) = 0;
};

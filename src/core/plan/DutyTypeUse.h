#pragma once

#include <map>

// How many duties of each duty type one duty side of a plan or template has made and not yet
// destroyed: those on its rows and those its commands hold, taken off or not yet put on, which an
// undo or a redo would bring back. The side and each of its duties share it, so whichever goes
// last lets it go.
class DutyTypeUse
{
public:
    // Counts duties of the type in or out; type 0 (no type) is not counted.
    void Add(int dutyTypeId, int count);
    bool Uses(int dutyTypeId) const;

private:
    std::map<int, int> counts_;
};

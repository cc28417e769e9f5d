#pragma once

#include "core/framework/ModelForward.h"

#include <cstddef>
#include <unordered_map>

class Graphic;

// Finds the row that holds the plain bar of an activity as one walk of the whole picture does, but
// without the walk: the position of each activity's row among the picture's rows is kept from the
// last walk. A kept position is only a guess, checked on the row itself; a wrong or missing guess
// walks the rows and their bars once more (not what the bars hold) and keeps what it finds.
class ActivityRowIndex
{
public:
    // The item key of the first activity row of the picture that holds the plain bar; -1 when none.
    int Find(Graphic* picture, ProjectActivity<Time>* activity);

private:
    void Rebuild(Graphic* picture);
    // The key when the row at that position holds the bar; -1 otherwise.
    static int Check(Graphic* picture, std::size_t position, ProjectActivity<Time>* activity);

    // The activities are compared, never read: one that is gone only misses.
    std::unordered_map<ProjectActivity<Time>*, std::size_t> rows_;
};

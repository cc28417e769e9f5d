#include "graphics/projects/DoRemoveMarkDecorator.h"

#include "graphics/projects/MarkDecorator.h"

#include <algorithm>

DoRemoveMarkDecorator::~DoRemoveMarkDecorator()
{
    for (MarkDecorator* mark : marks_) {
        mark->Unwrap();
        delete mark;
    }
}

// The walk goes on, so every mark is found. A walk meets a bar under a constraint handle twice,
// and its mark with it: each mark is taken off once.
int DoRemoveMarkDecorator::VisitMarkDecorator(MarkDecorator* mark)
{
    if (std::find(marks_.begin(), marks_.end(), mark) == marks_.end()) marks_.push_back(mark);
    return 0;
}

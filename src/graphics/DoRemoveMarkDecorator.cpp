#include "graphics/DoRemoveMarkDecorator.h"

#include "graphics/MarkDecorator.h"

DoRemoveMarkDecorator::~DoRemoveMarkDecorator()
{
    for (MarkDecorator* mark : marks_) {
        mark->Unwrap();
        delete mark;
    }
}

// The walk goes on, so every mark is found.
int DoRemoveMarkDecorator::VisitMarkDecorator(MarkDecorator* mark)
{
    marks_.push_back(mark);
    return 0;
}

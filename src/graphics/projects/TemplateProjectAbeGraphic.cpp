/*
 * Creates the bar on the heap, or returns null when memory runs out.
 */
#include "graphics/projects/TemplateProjectAbeGraphic.h"

#include <new>

TemplateProjectAbeGraphic* NewTemplateProjectAbeGraphic(ProjectActivityAbe<TimeSpan>* object)
{
    return new (std::nothrow) TemplateProjectAbeGraphic(object);
}

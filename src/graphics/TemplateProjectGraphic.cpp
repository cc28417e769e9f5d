#include "graphics/TemplateProjectGraphic.h"

#include <new>

TemplateProjectGraphic* NewTemplateProjectGraphic(ProjectActivity<TimeSpan>* object)
{
    return new (std::nothrow) TemplateProjectGraphic(object);
}

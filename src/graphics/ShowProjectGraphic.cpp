#include "graphics/ShowProjectGraphic.h"

#include "graphics/DoHidePlanActivityGraphic.h"
#include "graphics/DoRemoveHideDecorator.h"
#include "graphics/Graphic.h"

ShowProjectGraphic::~ShowProjectGraphic()
{
    for (Graphic* picture : GetPictures()) {
        {
            DoRemoveHideDecorator show;
            picture->AcceptAll(&show);
        }
        DoHidePlanActivityGraphic hide;
        picture->AcceptAll(&hide);
    }
}

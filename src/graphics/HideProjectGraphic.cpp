#include "graphics/HideProjectGraphic.h"

#include "graphics/DoHidePlanProjectGraphic.h"
#include "graphics/DoRemoveHideDecorator.h"
#include "graphics/Graphic.h"

HideProjectGraphic::~HideProjectGraphic()
{
    for (Graphic* picture : GetPictures()) {
        {
            DoRemoveHideDecorator show;
            picture->AcceptAll(&show);
        }
        DoHidePlanProjectGraphic hide;
        picture->AcceptAll(&hide);
    }
}

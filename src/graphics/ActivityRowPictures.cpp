/*
 * Gathers plan and template row pictures into one list in the order the walk meets them; showing
 * hidden bars is a separate walk with its own visitor.
 */
#include "graphics/ActivityRowPictures.h"

#include "graphics/DoRemoveHideDecorator.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/TemplateActivityPicture.h"

int ActivityRowPictures::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    pictures_.push_back(picture);
    return 0;
}

int ActivityRowPictures::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    pictures_.push_back(picture);
    return 0;
}

void ActivityRowPictures::ShowHiddenBars(Graphic* picture)
{
    DoRemoveHideDecorator show;
    picture->AcceptAll(&show);
}

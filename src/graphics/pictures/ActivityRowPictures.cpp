/*
 * Gathers row pictures of both kinds in one list, in the order visited, and can show their hidden
 * bars again.
 */
#include "graphics/pictures/ActivityRowPictures.h"

#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/projects/DoRemoveHideDecorator.h"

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
    // RedressRows runs this before its hiding visitor, so bars hidden by an earlier mode do not
    // stay hidden.
    DoRemoveHideDecorator show;
    picture->AcceptAll(&show);
}

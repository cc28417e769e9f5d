#include "graphics/ConfigurePopupMenu.h"

#include "graphics/PlanNotDisposibleGraphic.h"

int ConfigurePopupMenu::VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

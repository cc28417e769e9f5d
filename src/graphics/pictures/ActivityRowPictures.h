#pragma once

#include "graphics/Graphic.h"
#include "graphics/Visitor.h"

#include <vector>

// Collects the activity row pictures (plan and template) of a walk; answers 0 so the walk goes on.
class ActivityRowPictures : public Visitor
{
public:
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    const std::vector<Graphic*>& GetPictures() const { return pictures_; }

protected:
    // What a display mode does to each collected row: every hidden bar shows again, then the
    // hiding visitor hides the bars the mode does not show.
    template <class Hide> void RedressRows() const
    {
        for (Graphic* picture : pictures_) {
            ShowHiddenBars(picture);
            Hide hide;
            picture->AcceptAll(&hide);
        }
    }

private:
    static void ShowHiddenBars(Graphic* picture);

    std::vector<Graphic*> pictures_;
};

/*
 * Does for template bars what its plan counterpart does: the first bar that stands for the
 * activity gets the split graphic as a child, and the answer 1 ends the walk.
 */
#include "graphics/AddSplitTemplateProjectActivityGraphic.h"

#include "graphics/SplitTemplateProjectActivityGraphic.h"
#include "graphics/TemplateProjectAbeGraphic.h"
#include "graphics/TemplateProjectGraphic.h"

int AddSplitTemplateProjectActivityGraphic::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    if (bar->GetActivity() != activity_) return 0;
    bar->AddChild(new SplitTemplateProjectActivityGraphic(activity_));
    return 1;
}

int AddSplitTemplateProjectActivityGraphic::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar)
{
    if (!bar->ShowsActivity(activity_)) return 0;
    bar->AddChild(new SplitTemplateProjectActivityGraphic(activity_));
    return 1;
}

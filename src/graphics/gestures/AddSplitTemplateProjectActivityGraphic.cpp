/*
 * The template side of picking a split point: the matching bar gets a new split graphic as its
 * child and the visit answers 1. Plain bars match by activity pointer, Abe bars through
 * ShowsActivity; a bar that does not match answers 0.
 */
#include "graphics/gestures/AddSplitTemplateProjectActivityGraphic.h"

#include "graphics/gestures/SplitTemplateProjectActivityGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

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

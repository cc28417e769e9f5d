/*
 * Draws a progress bar low in the row of a project bar, and finds or removes such a bar under a
 * given one. The two helpers for that run small visitors that stop at the first hit, and
 * PlanProjectGraphic::UpdateFlags uses both. The rectangle is worked out from the progress at each
 * call, so it follows the model, while the balloon is decided once, in the constructor.
 */
#include "graphics/projects/PlanProjectActivityProgressGraphic.h"

#include "core/projects/IProgress.h"
#include "graphics/RectGeometry.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/projects/ProgressIndicatorGraphic.h"
#include "platform/win/base/Rect.h"

#include <new>

namespace
{
class HasProgressGraphicVisitor : public Visitor
{
public:
    explicit HasProgressGraphicVisitor(Graphic* bar) { bar->AcceptAll(this); }
    int VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic*) override
    {
        found_ = 1;
        return 1;
    }
    int GetFound() const { return found_; }

private:
    int found_ = 0;
};

class RemoveProgressGraphicVisitor : public Visitor
{
public:
    int VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic* graphic) override
    {
        graphic->Delete();
        // The 1 ends the walk at once, as the deleted graphic was part of what is being walked.
        return 1;
    }
};
} // namespace

RECT ProgressRect(IProgress& progress)
{
    return RECT{RowMinutes(progress.From()), 80, RowMinutes(progress.To()), 100 - 5};
}

int ItemKeyOfParent(Graphic& graphic)
{
    // The container is asked for only when there is a parent; a graphic without one answers key 0.
    Graphic* container = graphic.GetParent() ? graphic.GetParentContainer() : nullptr;
    return container ? container->GetItemKey() : 0;
}

bool HasProgressGraphic(Graphic* bar)
{
    return HasProgressGraphicVisitor(bar).GetFound() != 0;
}

void RemoveProgressGraphic(Graphic* bar)
{
    RemoveProgressGraphicVisitor remove;
    bar->AcceptAll(&remove);
}

PlanProjectActivityProgressGraphic::PlanProjectActivityProgressGraphic(IProgress* progress)
    : progress_(progress)
{
    // At 99 percent there is a balloon, at 100 none. If the allocation fails, the bar simply goes
    // without.
    if (progress_->Percent() < 100)
        if (Graphic* balloon = new (std::nothrow) ProgressIndicatorGraphic(progress_)) AddChild(balloon);
}

int PlanProjectActivityProgressGraphic::Accept(Visitor* visitor)
{
    return visitor->VisitPlanProjectActivityProgressGraphic(this);
}

RECT PlanProjectActivityProgressGraphic::GetRect()
{
    return ProgressRect(*progress_);
}

bool PlanProjectActivityProgressGraphic::ContainsPoint(POINT point)
{
    const RECT r = GetRect();
    return PtInRect(&r, point) != FALSE;
}

bool PlanProjectActivityProgressGraphic::IntersectsRect(const RECT& rect)
{
    const RECT r = GetRect();
    return RectsOverlap(rect, r);
}

int PlanProjectActivityProgressGraphic::GetItemKey()
{
    return ItemKeyOfParent(*this);
}

void PlanProjectActivityProgressGraphic::DrawSelf(CDC& dc)
{
    FillBar(dc, GetRect(), GetColour());
}

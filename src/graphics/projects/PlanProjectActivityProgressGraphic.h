#pragma once

#include "graphics/Graphic.h"

class IProgress;

// The black bar under a project bar from the start to the end of the activity's progress, with
// the percentage balloon as its child while the progress was below 100 when it was made.
class PlanProjectActivityProgressGraphic : public Graphic
{
public:
    explicit PlanProjectActivityProgressGraphic(IProgress* progress);

    int Accept(Visitor* visitor) override;
    // From the progress's start to its end, 80 to 95 of the row.
    RECT GetRect() override;
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    int GetItemKey() override;
    ColourValue GetColour() override { return ColourValue(0, 0, 0); }
    void DrawSelf(CDC& dc) override;

    IProgress* GetProgress() const { return progress_; }

private:
    IProgress* progress_; // not owned
};

// The rectangle under a project bar that its progress covers.
RECT ProgressRect(IProgress& progress);
// The row of the graphic's bar.
int ItemKeyOfParent(Graphic& graphic);

// Whether the bar carries a progress graphic; frees the first one.
bool HasProgressGraphic(Graphic* bar);
void RemoveProgressGraphic(Graphic* bar);

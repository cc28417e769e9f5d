#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Graphic.h"

// The marker of a bar asked to be split: a small black triangle at the activity's middle day,
// pointing down onto an ordinary bar and up under an Abe's band. A press on it starts the split
// gesture. It keeps its pixel size at any zoom: its shape is made in device units at each draw.
template <class TimeT> class SplitProjectActivityGraphic : public Graphic
{
public:
    explicit SplitProjectActivityGraphic(ProjectActivity<TimeT>* activity) : activity_(activity) {}

    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    // The triangle's box in row pixels, one pixel larger on every side.
    RECT GetRect() override { return bounds_; }
    int GetItemKey() override;
    // None of its own: the bar under it answers.
    int GetCursorId(POINT) override { return 0; }
    void DrawSelf(CDC& dc) override;
    // Lays the marker out for the context.
    void LocateSelf(CDC& dc) override;
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    ProjectActivity<TimeT>* GetActivity() const { return activity_; }
    // The closed triangle in logical units, as last drawn.
    const POINT* GetPoints() const { return points_; }

private:
    ProjectActivity<TimeT>* activity_; // not owned
    RECT bounds_{};
    POINT points_[4]{};
};

extern template class SplitProjectActivityGraphic<Time>;
extern template class SplitProjectActivityGraphic<TimeSpan>;

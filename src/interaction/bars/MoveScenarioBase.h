#pragma once

#include "dragdrop/InfoDragCursor.h"
#include "interaction/bars/LimitsImp.h"
#include "interaction/gestures/Scenario.h"

#include <memory>
#include <string>

class ClippedFocusRect;
class MappedWindowDC;
class RectangleGraphic;

// The gesture that moves a bar in time, keeping its length: the outline follows the mouse
// sideways only, inside the limits the bar's kind sets, the info box shows the new begin and the
// offset, and the neighbours that move along are previewed. The offset is rounded to the time
// slice; a release with a non-zero offset hands it to Commit, Escape commits nothing. A gesture
// whose view loses the mouse capture ends as a cancel.
class MoveScenarioBase : public Scenario
{
public:
    // Makes the bar's limits at once.
    MoveScenarioBase(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* graphic);
    ~MoveScenarioBase() override;

    // 0 for a bar that has no move limits.
    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    // The travel so far, clamped to the limits and rounded to the time slice; a rounded offset
    // past a limit is brought back to the last slice multiple within it.
    int ComputeOffset() const;
    // The slice multiple nearest to the limit that does not pass it (15 for 20 at 15).
    static int SliceWithin(int limit, int slice);
    // An offset of minutes goes to the nearer-or-later slice once it is past a third of one.
    static int SnapToSlice(int minutes, int slice);
    // "Begin: hh:mm  Moved: h:mm" for the offset and the bar's start minute of the day.
    static std::string InfoText(int offset, int startMinute);

    LimitsImp* GetLimits() const { return limits_.get(); }
    const InfoDragCursor& GetInfoBox() const { return info_; }
    const ClippedFocusRect* GetClip() const { return clip_.get(); }
    RectangleGraphic* GetGraphic() const { return graphic_; }
    int IsCancelled() const { return cancelled_; }

protected:
    // The offset is non-zero, clamped and rounded.
    virtual void Commit(int offset) = 0;

private:
    // The client point in the bar's row, in item coordinates.
    POINT ToItem(const MappedWindowDC& itemDC, int x, int y);
    std::unique_ptr<ClippedFocusRect> MakeClip(POINT point, const MappedWindowDC& itemDC);
    void DrawOutline();
    // Takes the feedback away and gives the mouse back.
    void End();

    std::unique_ptr<LimitsImp> limits_;
    RectangleGraphic* graphic_; // not owned
    int rowKey_;
    POINT previous_{};
    RECT current_{};
    int drawn_ = 0;
    int cancelled_ = 0;
    int begun_ = 0;
    InfoDragCursor info_;
    std::unique_ptr<ClippedFocusRect> clip_;
};

#pragma once

#include "interaction/bars/LimitsImp.h"
#include "interaction/gestures/Scenario.h"

#include <memory>
#include <string>
#include <vector>

class ClippedFocusRect;
class InfoDragCursor;
class MappedWindowDC;
class RectangleGraphic;

// The gesture that drags one edge of a bar: a press in the 4-pixel strip at the bar's left side
// grabs the start, any other press the end. Prepare, run at the press, builds the edge's limits,
// frames its reach and keeps the cursor on it. The outline follows the mouse, the info box (which
// the owner sets) shows the new edge, the length and the offset; at the release the offset is
// rounded to the time slice and kept within the limits, never leaving less than one slice of
// the bar, and a non-zero offset goes to Commit. A gesture whose view loses the mouse capture ends
// as a cancel.
class ResizeScenarioBase : public Scenario
{
public:
    static constexpr int kStartEdge = 3;
    static constexpr int kEndEdge = 1;

    // The press point in the view window's client coordinates.
    ResizeScenarioBase(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* graphic, int x,
                       int y);
    ~ResizeScenarioBase() override;

    int WantsStartDelay() override { return 1; }
    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;
    // Whether the client point lies on the grabbed bar as it was at the press.
    int ProtocolQuery(POINT* client) override;
    // Hands over the frame over the edge's reach, and with it the cursor clip.
    std::unique_ptr<ClippedFocusRect> TakeProtocolResult() override;

    void Prepare(int x, int y);
    void SetInfoBox(InfoDragCursor* info) { info_ = info; }

    // The travel clamped to the edge's reach.
    int Clamp(int minutes) const;
    // The offset a release would commit now: the travel rounded to the time slice, kept within
    // the limits before and after rounding.
    int ReleaseOffset() const;
    // "Begin: hh:mm" or "End: hh:mm", the new length and the offset.
    static std::string InfoText(int edge, int offset, int startMinute, int duration);
    // The XOR outline in row coordinates with the new edge at current: a line where the bar is
    // shrunk, a bracket from the old edge where it grows.
    static std::vector<POINT> OutlinePoints(int edge, const RECT& outline, POINT current);

    int GetEdge() const { return edge_; }
    LimitsImp* GetLimits() const { return limits_.get(); }
    const ClippedFocusRect* GetClip() const { return clip_.get(); }
    int IsCancelled() const { return cancelled_; }

protected:
    // The offsets in minutes, one of them 0.
    virtual void Commit(int startOffset, int endOffset) = 0;
    // Edge 1 the start, 0 the end.
    virtual void SetupLimits(std::unique_ptr<LimitsImp>& limits, int edge);

private:
    POINT ToItem(const MappedWindowDC& itemDC, int x, int y);
    void DrawOutline();
    void End();

    RectangleGraphic* graphic_; // not owned
    int rowKey_;
    RECT rect_;
    // The bar less a pixel at the top and three at the bottom.
    RECT outline_{};
    int edge_;
    std::unique_ptr<LimitsImp> limits_;
    std::unique_ptr<ClippedFocusRect> clip_;
    InfoDragCursor* info_ = nullptr; // not owned
    POINT press_{};
    int travel_ = 0;
    POINT drawnPoint_{};
    int drawn_ = 0;
    int begun_ = 0;
    int cancelled_ = 0;
};

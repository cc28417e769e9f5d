#pragma once

#include "interaction/LimitsImp.h"
#include "interaction/Scenario.h"

#include <memory>
#include <string>

class ClippedFocusRect;
class InfoDragCursor;
class MappedWindowDC;
class RectangleGraphic;

// The gesture that drags one edge of a bar, the start edge when pressed in the 4-pixel strip at
// its left side, else the end edge. The wrapping protocol prepares it at the press (the limits of
// the edge, the frame over its reach and the cursor held to that line) and gives it the info box
// to write into. At the release the edge offset is rounded to the time slice, kept within the
// limits and at least one slice from the other edge, and handed to Commit.
class ResizeScenarioBase : public Scenario
{
public:
    // Edge zones of a press point.
    static constexpr int kStartEdge = 3;
    static constexpr int kEndEdge = 1;

    ResizeScenarioBase(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* graphic, int x,
                       int y);
    ~ResizeScenarioBase() override;

    // Makes the limits, shows the reach of the edge and clips the cursor to it.
    void Prepare(int x, int y);
    void SetInfoBox(InfoDragCursor* info) { info_ = info; }

    // 0 when the bar has no resize limits.
    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;
    int WantsStartDelay() override { return 1; }

    // Whether the client point lies on the grabbed bar.
    int ProtocolQuery(POINT* client);
    // Hands over the reach frame; the caller owns it.
    ClippedFocusRect* TakeProtocolResult();

    int GetEdge() const { return edge_; }
    LimitsImp* GetLimits() const { return limits_.get(); }
    RectangleGraphic* GetGraphic() const { return graphic_; }
    // The edge offset so far, within the limits, not yet rounded.
    int CurrentOffset() const;
    // "Begin: hh:mm" or "End: hh:mm" of the moved edge, its duration and the offset.
    std::string InfoText(int offset) const;

protected:
    // At least one of the offsets is not zero.
    virtual void Commit(int startOffset, int endOffset) = 0;
    // Edge 1 is the start, 0 the end.
    virtual void SetupLimits(std::unique_ptr<LimitsImp>& limits, int edge);

private:
    POINT ToItem(const MappedWindowDC& itemDC, int x, int y);
    // The limits towards later and earlier times, the shrinking side leaving one time slice.
    int Forward() const;
    int Backward() const;
    void DrawEdge();
    void Erase();

    RectangleGraphic* graphic_; // not owned
    int rowKey_;
    RECT rect_;
    int edge_;
    std::unique_ptr<LimitsImp> limits_;
    std::unique_ptr<ClippedFocusRect> focus_;
    InfoDragCursor* info_ = nullptr; // the protocol's
    POINT press_{};
    int travel_ = 0;
    int drawnAt_ = 0;
    int drawn_ = 0;
    int begun_ = 0;
    int cancelled_ = 0;
};

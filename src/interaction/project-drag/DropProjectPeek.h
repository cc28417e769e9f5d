#pragma once

#include "dragdrop/InfoDragCursor.h"
#include "interaction/project-drag/PeekIndicator.h"
#include "platform/win/base/Geometry.h"

#include <array>
#include <memory>
#include <string>

class DragDrawingWnd;
class IPlanView;
class PeekTooltipClient;
class ToolTip;

// The share of a dragged project's planned days that would find staff where it is now: a box beside
// the cursor with the current percentage, and a red triangle with a tooltip and a vertical line
// marking the highest reached. F5 switches it on and off.
class DropProjectPeek
{
public:
    DropProjectPeek(IPlanView* view, PeekTooltipClient* client);
    ~DropProjectPeek();
    DropProjectPeek(const DropProjectPeek&) = delete;
    DropProjectPeek& operator=(const DropProjectPeek&) = delete;

    // Each does nothing while the peek is off.
    void Begin();
    void End();
    void Update();
    // Answers the new state.
    int Toggle();
    void BeforeScroll();
    void AfterScroll();

    int IsOn() const { return on_; }
    int GetHighest() const { return highest_; }
    int IsLineDrawn() const { return lineDrawn_; }
    const std::string& GetBoxText() const { return box_.GetText(); }
    const std::string& GetToolTipText() const { return toolTipText_; }
    const InfoDragCursor& GetBox() const { return box_; }
    const PeekIndicator& GetTriangle() const { return triangle_; }
    ToolTip* GetToolTip() const { return toolTip_.get(); }

private:
    void MarkHighest(int value);
    void DrawLine();
    // Of the base taken when the peek began; a base of 0 shows 0.
    int Percent(int value) const;

    std::array<std::unique_ptr<DragDrawingWnd>, 4> windows_;
    PeekTooltipClient* client_; // not owned
    PeekIndicator triangle_;
    std::unique_ptr<ToolTip> toolTip_;
    InfoDragCursor box_;
    std::string toolTipText_;
    int on_ = 0;
    int highest_ = 0;
    int base_ = 0;
    int lineDrawn_ = 0;
    POINT lineStart_{};
};

// value as a whole percentage of base, rounded down; 0 when base is 0.
int PeekPercentage(int value, int base);

#pragma once

#include "graphics/Graphic.h"
#include "platform/mfc/CFont.h"

#include <string>

class IProgress;

// The balloon with the progress's percentage whose pointer marks the end of the progress date.
class ProgressIndicatorGraphic : public Graphic
{
public:
    explicit ProgressIndicatorGraphic(IProgress* progress);

    int Accept(Visitor* visitor) override;
    RECT GetRect() override;
    // The balloon as last drawn.
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    int GetItemKey() override;
    void DrawSelf(CDC& dc) override;
    // Lays the balloon out for the context.
    void LocateSelf(CDC& dc) override;

    const RECT& GetBalloon() const { return balloon_; }
    IProgress* GetProgress() const { return progress_; }

private:
    // Stores the balloon in logical units and answers it in device units.
    RECT LayOutBalloon(CDC& dc, const std::string& text);
    std::string Text() const;

    IProgress* progress_; // not owned
    CFont font_;
    RECT balloon_{};
};

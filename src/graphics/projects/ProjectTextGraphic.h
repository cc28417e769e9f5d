#pragma once

#include "graphics/Graphic.h"
#include "platform/mfc/CFont.h"

#include <string>

class TextProvider;

// The caption of a project bar in small type above it; never hit, so a click on it reaches what
// lies beneath.
class ProjectTextGraphic : public Graphic
{
public:
    explicit ProjectTextGraphic(TextProvider* provider);

    int Accept(Visitor* visitor) override;
    bool ContainsPoint(POINT) override { return false; }
    bool IntersectsRect(const RECT& rect) override;
    // The bar's width, from the row's top to just above the bar.
    RECT GetRect() override;
    int GetItemKey() override;
    int GetCursorId(POINT) override { return 0; }
    Scenario* OnButtonDown(UINT, POINT, IPlanView*, ScenarioActivated*) override { return nullptr; }
    void DrawSelf(CDC& dc) override;
    // What the bar gives it to show.
    std::string GetText() const;

private:
    TextProvider* provider_; // the bar that owns the caption
    CFont font_;
};

#pragma once

#include "controls/ToolTip.h"
#include "platform/mfc/CFont.h"

#include <string>

// A tooltip that keeps its text and a bold font but shows nothing on the screen.
class DrawEnhancedText : public ToolTip
{
public:
    explicit DrawEnhancedText(const char* text);

    void Show(POINT, int) override {}
    void MoveTo(POINT, int) override {}
    void Hide() override {}
    void SetText(const char* text) override { text_ = text ? text : ""; }
    const std::string& GetText() const { return text_; }

private:
    std::string text_;
    CFont font_;
};

#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>

class CDC;

// How a recorded text of a medium is drawn: its box, the font record and the stream's text state.
// Style 1 is bold (no other style changes the weight); a rotation draws from the box's top-left
// corner unclipped, else the text is centred vertically on one line with the alignment.
struct TextRun {
    RECT box{};
    int style = 0;
    int alignment = 0;
    int rotation = 0;
    int lineHeight = 0;
    int greyFill = 0;
    COLORREF foreground = 0;
    COLORREF background = 0;
    LOGFONT font{};

    void Draw(CDC* dc, const std::string& text) const;
};

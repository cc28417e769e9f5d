#pragma once

#include "dragdrop/DragCursor.h"

#include <string>

// The information box of the move and resize gestures: one line of text centred at the top of a
// box of a fixed size, in the tooltip colours, with a black frame.
class InfoDragCursor : public DragCursor
{
public:
    InfoDragCursor();
    ~InfoDragCursor() override;

    // Only the width and height count; the size is taken at Begin.
    void SetBox(const RECT& box) { box_ = box; }
    // Shows at the next change of place.
    void SetText(const std::string& text) { text_ = text; }

    const std::string& GetText() const { return text_; }
    const RECT& GetBox() const { return box_; }

protected:
    SIZE Measure(HDC dc) override;
    void Draw(HDC dc, const RECT& rect) override;

private:
    HFONT font_;
    std::string text_;
    RECT box_{};
};

#pragma once

#include "platform/win/Geometry.h"

#include <string>

class CWnd;

// The information box that follows the cursor while a bar is moved or stretched: a box of a fixed
// size centred on a point, holding one line of text. This form keeps the box, its text and its
// place for the gesture and paints nothing yet.
class InfoDragCursor
{
public:
    // Only the width and height count.
    void SetBox(const RECT& box) { box_ = box; }
    void SetText(const std::string& text) { text_ = text; }
    void Begin();
    // Centres the box on the point, in the window's client coordinates.
    void MoveTo(CWnd* window, POINT client);
    void End();

    const std::string& GetText() const { return text_; }
    const RECT& GetBox() const { return box_; }
    bool IsShown() const { return shown_; }
    // The box's place on the screen while it is shown.
    const RECT& GetScreenRect() const { return screenRect_; }

private:
    RECT box_{};
    std::string text_;
    bool begun_ = false;
    bool shown_ = false;
    RECT screenRect_{};
};

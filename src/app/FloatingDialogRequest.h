#pragma once

// What the document hands to a catalogue window when it opens it or brings it forward: the screen
// rectangle of the window that asked (left, top, right, bottom), the side to open on (0 no
// placement, 1 left of the rectangle, any other value right of it) and the gap in pixels. The
// default request leaves everything 0, so the window keeps its own place.
struct FloatingDialogRequest {
    FloatingDialogRequest() = default;
    FloatingDialogRequest(int left, int top, int right, int bottom, int side, int gap)
        : values{left, top, right, bottom, side, gap}
    {
    }

    int Left() const { return values[0]; }
    int Top() const { return values[1]; }
    int Right() const { return values[2]; }
    int Bottom() const { return values[3]; }
    int Side() const { return values[4]; }
    int Gap() const { return values[5]; }

    int values[6] = {0, 0, 0, 0, 0, 0};
};

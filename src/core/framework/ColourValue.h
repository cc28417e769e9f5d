#pragma once

#include "platform/win/base/ColorRef.h"

// A colour as the model and the graphics keep it; drawing turns it into the context's colour.
struct ColourValue {
    int red = 0;
    int green = 0;
    int blue = 0;

    COLORREF ToColorRef() const { return RGB(red, green, blue); }
    bool operator==(const ColourValue&) const = default;
};

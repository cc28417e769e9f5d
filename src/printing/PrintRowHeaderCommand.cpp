/*
 * Paints the grey ground first and then stacks the texts downwards, measuring them in the
 * context's current font.
 */
#include "printing/PrintRowHeaderCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdlib>

void PrintRowHeaderCommand::Draw(CDC* dc)
{
    const int longHeight = dc->GetTextExtent(long_).cy;
    const int shortHeight = dc->GetTextExtent(short_).cy;
    const COLORREF previous = dc->SetBkColor(RGB(192, 192, 192));
    // The empty text draws no letters: ETO_OPAQUE fills the rectangle with the background colour
    // just set.
    dc->ExtTextOut(rect_.left, rect_.top, ETO_OPAQUE | ETO_CLIPPED, &rect_, "", 0, nullptr);
    // Page space grows upwards: the top is the larger y and going down subtracts.
    const int down = rect_.top > rect_.bottom ? -1 : 1;
    RECT rest = rect_;
    const UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    // The short text is tried only after the long one fitted. With both texts 16 high, a row of 40
    // shows both, a row of 39 only the long one.
    if (std::abs(rest.bottom - rest.top) >= longHeight + 4) {
        dc->DrawText(long_, &rest, format);
        rest.top += down * (longHeight + 4);
        if (std::abs(rest.bottom - rest.top) >= shortHeight + 4) dc->DrawText(short_, &rest, format);
    }
    dc->SetBkColor(previous);
}

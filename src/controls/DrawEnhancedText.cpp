/*
 * Stores a null text as the empty one and makes the font, whose negative height means character
 * height without internal leading.
 */
#include "controls/DrawEnhancedText.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstring>

DrawEnhancedText::DrawEnhancedText(const char* text) : text_(text ? text : "")
{
    LOGFONT logFont{};
    logFont.lfHeight = -6;
    logFont.lfWeight = FW_BOLD;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    font_.CreateFontIndirect(&logFont);
}

/*
 * Reads the description of the font selected in the context and returns an altered copy; the
 * caller creates the actual font from it.
 */
#include "printing/CurrentFont.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstring>

LOGFONT CurrentFontAs(HDC dc, const char* face, int weight, double heightFactor, double widthFactor)
{
    LOGFONT font{};
    GetObject(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    // Copying one character less than the zeroed array holds keeps a long face name terminated.
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    font.lfWeight = weight;
    font.lfHeight = static_cast<LONG>(font.lfHeight * heightFactor);
    font.lfWidth = static_cast<LONG>(font.lfWidth * widthFactor);
    return font;
}

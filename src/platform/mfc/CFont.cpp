/*
 * Creates fonts and hands the new handle to the object through Attach.
 */
#include "platform/mfc/CFont.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiObject.h"

#include <cstring>

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    return Attach(::CreateFontIndirect(font));
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName)
{
    LOGFONT font{};
    // Rounds to whole pixels, negative for character height: 80 gives (7680 + 360) / 720 = 11, so
    // -11.
    font.lfHeight = -((pointSize * 96 + 360) / 720);
    if (faceName) std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

int CFont::GetLogFont(LOGFONT* font) const
{
    return ::GetObject(m_hObject, static_cast<int>(sizeof(LOGFONT)), font);
}

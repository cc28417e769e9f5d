#pragma once

#include "platform/mfc/CGdiObject.h"

// A font object.
class CFont : public CGdiObject
{
public:
    BOOL CreateFontIndirect(const LOGFONT* font);
    // Height in tenths of a point, at the screen's 96 pixels per inch.
    BOOL CreatePointFont(int pointSize, LPCSTR faceName);
    int GetLogFont(LOGFONT* font) const;
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

/*
 * Adds pen creation and a typed handle; the inherited destructor deletes the pen.
 */
#pragma once

#include "platform/mfc/CGdiObject.h"

// A pen object.
class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color);
    BOOL CreatePen(int style, int width, COLORREF color);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

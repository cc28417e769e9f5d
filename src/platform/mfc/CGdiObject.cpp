/*
 * Moves a handle into and out of the wrapper. DeleteObject detaches first, so a second call finds
 * null and returns FALSE.
 */
#include "platform/mfc/CGdiObject.h"

#include "platform/win/gdi/Gdi.h"

#include <utility>

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object || m_hObject) return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject()
{
    HGDIOBJ object = Detach();
    return object ? ::DeleteObject(object) : FALSE;
}

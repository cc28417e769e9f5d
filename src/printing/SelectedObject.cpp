/*
 * Reads the current object of the new one's type before the swap, and restores it before deleting,
 * as GDI objects must not be deleted while selected.
 */
#include "printing/SelectedObject.h"

#include "platform/win/gdi/Gdi.h"

SelectedObject::SelectedObject(HDC dc, HGDIOBJ object, Ownership ownership)
    : dc_(dc), object_(object), previous_(GetCurrentObject(dc, GetObjectType(object))), ownership_(ownership)
{
    SelectObject(dc_, object_);
}

SelectedObject::~SelectedObject()
{
    if (previous_) SelectObject(dc_, previous_);
    if (ownership_ == Owned && object_) DeleteObject(object_);
}

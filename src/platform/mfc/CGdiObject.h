#pragma once

#include "platform/mfc/CObject.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/GdiObject.h"

// A drawing object wrapper: owns its handle and deletes it with itself.
class CGdiObject : public CObject
{
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    ~CGdiObject() override;

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    BOOL DeleteObject();
};

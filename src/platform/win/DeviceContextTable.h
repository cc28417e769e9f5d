#pragma once

#include "platform/win/DeviceContext.h"
#include "platform/win/ScreenOverlay.h"

#include <map>
#include <memory>

// Owns the device contexts handed out (GetDC, BeginPaint, CreateCompatibleDC) until they are released,
// and the screen overlay while a screen context exists.
class DeviceContextTable {
public:
    static DeviceContextTable& Instance();
    HDC ForWindow(HWND window, const QRegion* paintRegion);
    HDC ForScreen();
    HDC ForMemory();
    DeviceContext* Find(HDC dc) const;
    bool Release(HDC dc);
    ScreenOverlay* Overlay() const { return overlay_.get(); }

private:
    DeviceContextTable() = default;
    HDC Add(std::unique_ptr<DeviceContext> dc);
    std::map<DeviceContext*, std::unique_ptr<DeviceContext>> contexts_;
    std::unique_ptr<ScreenOverlay> overlay_;
    int screenContexts_ = 0;
};

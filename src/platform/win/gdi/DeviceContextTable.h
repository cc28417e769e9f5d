#pragma once

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/PrinterDevice.h"

#include <map>
#include <memory>

// Owns the device contexts handed out (GetDC, BeginPaint, CreateCompatibleDC) until they are released.
class DeviceContextTable
{
public:
    static DeviceContextTable& Instance();
    // The whole window's context draws on the window's frame where it has one (GetWindowDC).
    HDC ForWindow(HWND window, const QRegion* paintRegion, bool wholeWindow = false);
    HDC ForScreen();
    HDC ForMemory();
    HDC ForPrinter(std::unique_ptr<PrinterDevice> printer);
    DeviceContext* Find(HDC dc) const;
    bool Release(HDC dc);
    // Ends the painters that contexts (but the one named) hold open on the device, before the device is
    // replaced, freed or painted on by other means.
    void EndPainting(const QPaintDevice* device, const DeviceContext* except = nullptr);

private:
    DeviceContextTable() = default;
    HDC Add(std::unique_ptr<DeviceContext> dc);
    std::map<DeviceContext*, std::unique_ptr<DeviceContext>> contexts_;
};

/*
 * Owns every device context handed out, in one process-wide map. The HDC a caller gets is the
 * address of the DeviceContext itself and also the map key, so Find and Release need no separate
 * numbering. The For... methods build a context of the right kind and pass it to Add, and Release
 * destroys it.
 */
#include "platform/win/gdi/DeviceContextTable.h"

#include "platform/win/windows/Window.h"

#include <QApplication>

DeviceContextTable& DeviceContextTable::Instance()
{
    static DeviceContextTable table;
    return table;
}

HDC DeviceContextTable::Add(std::unique_ptr<DeviceContext> dc)
{
    // Read before the move, as the emptied pointer would give null.
    HDC handle = dc.get();
    contexts_.emplace(handle, std::move(dc));
    return handle;
}

HDC DeviceContextTable::ForWindow(HWND window, const QRegion* paintRegion, bool wholeWindow)
{
    if (!IsWindow(window)) return nullptr;
    auto dc = std::make_unique<DeviceContext>(DeviceContext::Kind::Window, window);
    dc->wholeWindow = wholeWindow;
    // Copied into the context, so the caller's region may go once this returns.
    if (paintRegion) dc->paintRegion = *paintRegion;
    return Add(std::move(dc));
}

HDC DeviceContextTable::ForScreen()
{
    // Without a window system there is no screen to draw on.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    return Add(std::make_unique<DeviceContext>(DeviceContext::Kind::Screen, nullptr));
}

HDC DeviceContextTable::ForMemory()
{
    return Add(std::make_unique<DeviceContext>(DeviceContext::Kind::Memory, nullptr));
}

HDC DeviceContextTable::ForPrinter(std::unique_ptr<PrinterDevice> printer)
{
    auto dc = std::make_unique<DeviceContext>(DeviceContext::Kind::Printer, nullptr);
    dc->printer = std::move(printer);
    return Add(std::move(dc));
}

void DeviceContextTable::EndPainting(const QPaintDevice* device, const DeviceContext* except)
{
    if (!device) return;
    for (auto& [handle, context] : contexts_)
        if (context.get() != except && context->PaintsOn(device)) context->EndPainting();
}

DeviceContext* DeviceContextTable::Find(HDC dc) const
{
    // Compared as a key and not dereferenced, so null or an unknown handle gives nullptr.
    auto it = contexts_.find(dc);
    return it == contexts_.end() ? nullptr : it->second.get();
}

bool DeviceContextTable::Release(HDC dc)
{
    auto it = contexts_.find(dc);
    if (it == contexts_.end()) return false;
    // Erasing destroys the context, so pointers from Find dangle.
    contexts_.erase(it);
    return true;
}

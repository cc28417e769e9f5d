/*
 * Keeps at most one splash window in a static slot that the four functions share; an empty slot
 * means that none runs.
 */
#include "app/shell/Splash.h"

#include "app/shell/CSplashWnd.h"
#include "platform/win/messages/WinMessages.h"

#include <memory>

namespace
{
constexpr UINT splashBitmap = 254;

std::unique_ptr<CSplashWnd>& Running()
{
    static std::unique_ptr<CSplashWnd> splash;
    return splash;
}
} // namespace

void StartSplash()
{
    if (Running()) return;
    auto splash = std::make_unique<CSplashWnd>();
    splash->SetBitmapResource(splashBitmap);
    // Stored once its window exists, so a failed Create leaves the slot empty and a later call can
    // try again.
    if (splash->Create()) Running() = std::move(splash);
}

bool CloseSplash()
{
    // Moved out first, so the slot is already empty while WM_CLOSE is handled.
    std::unique_ptr<CSplashWnd> splash = std::move(Running());
    if (!splash) return false;
    splash->AllowClose();
    if (splash->GetSafeHwnd()) splash->SendMessage(WM_CLOSE);
    return true;
}

void EnableSplashClose()
{
    if (const std::unique_ptr<CSplashWnd>& splash = Running()) splash->AllowClose();
}

HWND SplashWindow()
{
    const std::unique_ptr<CSplashWnd>& splash = Running();
    return splash ? splash->GetSafeHwnd() : nullptr;
}

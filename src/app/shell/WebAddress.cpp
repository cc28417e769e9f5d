#include "app/shell/WebAddress.h"

#include "app/settings/ProfileString.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/ShellExecute.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
std::string Setting(const char* key, const char* defaultText)
{
    ProfileString setting("Options", key, defaultText, 256);
    setting.Load();
    return setting.Text();
}
} // namespace

std::string SiteAddress()
{
    return Setting("SiteAddress", "https://www.oribast.example");
}

std::string SupportAddress()
{
    return Setting("SupportAddress", "https://www.oribast.example/support");
}

bool OpenWebAddress(const std::string& address)
{
    CWnd* main = AfxGetMainWnd();
    const HINSTANCE result = ShellExecute(main ? main->GetSafeHwnd() : nullptr, "open", address.c_str(),
                                          nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<LONG_PTR>(result) > 32;
}

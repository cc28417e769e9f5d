#include "app/shell/WebAddress.h"

#include "app/settings/ProfileString.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/ShellExecute.h"
#include "platform/win/WinStyles.h"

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

std::string HelpAddress(int topic)
{
    const std::string contents = Setting("HelpAddress", "https://www.oribast.example/help");
    return topic == 0 ? contents : contents + "?topic=" + std::to_string(topic);
}

void OpenWebAddress(const std::string& address)
{
    CWnd* main = AfxGetMainWnd();
    ShellExecute(main ? main->GetSafeHwnd() : nullptr, "open", address.c_str(), nullptr, nullptr,
                 SW_SHOWNORMAL);
}

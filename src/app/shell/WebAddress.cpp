/*
 * Reads the two addresses from the profile, with built-in defaults, and hands an address to the
 * desktop to open. A failure can show at once in the result or later through a callback, and both
 * ways end in the same message box.
 */
#include "app/shell/WebAddress.h"

#include "app/settings/ProfileString.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"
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

void OpenWebAddress(const std::string& address, const std::string& noBrowserText)
{
    const std::string text =
        noBrowserText.empty() ? "No web browser could be started to open\n" + address : noBrowserText;
    // Holds its own copy of the text, because it may be called after OpenWebAddress has returned.
    const auto tell = [text] {
        CWnd* main = AfxGetMainWnd();
        CWinApp* app = AfxGetApp();
        MessageBox(main ? main->GetSafeHwnd() : nullptr, text.c_str(),
                   app ? app->m_strAppName.c_str() : nullptr, MB_OK | MB_ICONEXCLAMATION);
    };
    const HINSTANCE result = ShellOpen(address.c_str(), SW_SHOWNORMAL, tell);
    // As with ShellExecute, a result above 32 means success: 32 still brings the message, 33 does
    // not.
    if (reinterpret_cast<LONG_PTR>(result) <= 32) tell();
}

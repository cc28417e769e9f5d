/*
 * Keeps the program's application object and starts the program through it. The first CWinApp
 * constructed registers itself, and AfxWinMain then runs its InitInstance followed by the message
 * loop. The profile methods also carry the recent-file list: LoadStdProfileSettings reads it,
 * AddToRecentFileList changes it in memory, and ExitInstance writes it back.
 */
#include "platform/mfc/CWinApp.h"

#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/base/Profile.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/StringTable.h"

#include <algorithm>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace
{
CWinApp* application = nullptr;
const char* const recentSection = "Recent File List";
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()
// clang-format on

CWinApp::CWinApp(LPCSTR appName) : m_hInstance(GetModuleHandle(nullptr))
{
    if (appName) m_strAppName = appName;
    // The first object stays registered; a later one does not replace it, and the destructor
    // unregisters only the object that is registered.
    if (!application) application = this;
}

CWinApp::~CWinApp()
{
    if (application == this) application = nullptr;
}

CWinApp* AfxGetApp()
{
    return application;
}

CWnd* AfxGetMainWnd()
{
    return application ? application->m_pMainWnd : nullptr;
}

int AfxWinMain()
{
    CWinApp* app = AfxGetApp();
    // No application object has been constructed, so there is nothing to run.
    if (!app) return -1;
    if (!app->InitInstance()) {
        if (CWnd* main = app->m_pMainWnd) {
            // Cleared before the window goes, so code that runs during its destruction gets null
            // from AfxGetMainWnd, and no stale pointer remains for ExitInstance.
            app->m_pMainWnd = nullptr;
            main->DestroyWindow();
        }
        return app->ExitInstance();
    }
    return app->Run();
}

int AfxMessageBox(LPCSTR text, UINT type, UINT)
{
    std::string caption = LoadStringText(AFX_IDS_APP_TITLE);
    // The application's name wins over the title from the string table.
    if (application && !application->m_strAppName.empty()) caption = application->m_strAppName;
    CWnd* main = AfxGetMainWnd();
    return MessageBox(main ? main->GetSafeHwnd() : nullptr, text, caption.c_str(), type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId)
{
    return AfxMessageBox(LoadStringText(textId).c_str(), type, helpId);
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    if (docTemplate) templates_.emplace_back(docTemplate);
}

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const
{
    const std::string text = ::GetProfileString(section, entry, "");
    if (text.empty()) return static_cast<UINT>(defaultValue);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // When strtol finds no number, end stays at the start and the default is used. "12abc" gives
    // 12, "abc" gives the default, and "-1" wraps to the largest UINT.
    return end == text.c_str() ? static_cast<UINT>(defaultValue) : static_cast<UINT>(value);
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const
{
    return ::WriteProfileString(section, entry, std::to_string(value).c_str());
}

std::string CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultText) const
{
    return ::GetProfileString(section, entry, defaultText ? defaultText : "");
}

BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR text) const
{
    // Null is stored as empty text, which GetProfileInt and the recent-file list treat like a
    // missing entry.
    return ::WriteProfileString(section, entry, text ? text : "");
}

void CWinApp::LoadStdProfileSettings(UINT maxRecent)
{
    maxRecent_ = maxRecent;
    recent_.clear();
    // Keys count from 1, and empty ones are skipped: if only File1 and File3 hold paths, the list
    // has two entries.
    for (UINT i = 1; i <= maxRecent; ++i) {
        const std::string path = GetProfileString(recentSection, ("File" + std::to_string(i)).c_str());
        if (!path.empty()) recent_.push_back(path);
    }
}

void CWinApp::AddToRecentFileList(LPCSTR path)
{
    // The limit is 0 until LoadStdProfileSettings has run, so paths added before that are dropped.
    if (!path || !*path || maxRecent_ == 0) return;
    // Removing the old entry first keeps paths unique and moves a reopened file to the front:
    // adding C to A, B, C, D gives C, A, B, D. The comparison is exact, including case.
    std::erase(recent_, std::string(path));
    recent_.insert(recent_.begin(), path);
    if (recent_.size() > maxRecent_) recent_.resize(maxRecent_);
}

void CWinApp::SaveStdProfileSettings() const
{
    for (UINT i = 0; i < maxRecent_; ++i) {
        const std::string key = "File" + std::to_string(i + 1);
        // A slot past the end of the list is blanked only if it holds a path. Old entries do not
        // come back at the next load, and unused keys are not created.
        const bool stored = !GetProfileString(recentSection, key.c_str()).empty();
        if (i < recent_.size())
            WriteProfileString(recentSection, key.c_str(), recent_[i].c_str());
        else if (stored)
            WriteProfileString(recentSection, key.c_str(), "");
    }
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIcon(m_hInstance, MAKEINTRESOURCE(static_cast<int>(id)));
}

HCURSOR CWinApp::LoadCursor(UINT id) const
{
    return ::LoadCursor(m_hInstance, MAKEINTRESOURCE(static_cast<int>(id)));
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR name) const
{
    return ::LoadCursor(nullptr, name);
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

void CWinApp::OnAppExit()
{
    // Sent as an ordinary close request, so the main window's WM_CLOSE handling decides whether it
    // really closes.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE, 0, 0);
}

void CWinApp::WinHelp(DWORD_PTR, UINT) {}

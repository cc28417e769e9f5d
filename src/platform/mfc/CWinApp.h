#pragma once

#include "platform/mfc/CWinThread.h"
#include "platform/win/base/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class CDocTemplate;

// The help commands WinHelp takes: a topic in the help window, a topic's own page, the contents.
inline constexpr UINT HELP_CONTEXT = 1;
inline constexpr UINT HELP_CONTEXTPOPUP = 8;
inline constexpr UINT HELP_FINDER = 11;

// The program's one application object: it starts the program in InitInstance, runs the message loop,
// holds the document templates, and reads and writes the profile. Its idle phase updates the command
// state of the main window's bars.
class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;

    HINSTANCE m_hInstance = nullptr;
    std::string m_strAppName;
    int m_nCmdShow = 1; // SW_SHOWNORMAL

    // Takes the template; the application keeps it to its end.
    void AddDocTemplate(CDocTemplate* docTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& DocTemplates() const { return templates_; }

    // The application's profile file.
    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const;
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const;
    std::string GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultText = nullptr) const;
    BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR text) const;

    // The recent-file list: section "Recent File List", keys "File1" ... in the profile.
    void LoadStdProfileSettings(UINT maxRecent = 4);
    void AddToRecentFileList(LPCSTR path);
    const std::vector<std::string>& RecentFiles() const { return recent_; }

    // Help on a topic of the program's help (HELP_CONTEXTPOPUP asks for the topic's own page). The
    // layer has no help of its own: the program's application object shows its pages.
    virtual void WinHelp(DWORD_PTR data, UINT command);

    HICON LoadIcon(UINT id) const;
    HCURSOR LoadCursor(UINT id) const;
    HCURSOR LoadStandardCursor(LPCSTR name) const;

    // Saves the recent-file list.
    int ExitInstance() override;

protected:
    // ID_APP_EXIT: the main window is asked to close.
    void OnAppExit();
    DECLARE_MESSAGE_MAP()

private:
    void SaveStdProfileSettings() const;

    std::vector<std::unique_ptr<CDocTemplate>> templates_;
    std::vector<std::string> recent_;
    UINT maxRecent_ = 0;
};

// Starts the program's application object: InitInstance, then the message loop. An InitInstance that
// answers FALSE quits: the main window, if any, is destroyed and ExitInstance runs. Answers the exit code.
int AfxWinMain();

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// A message box with the application's name as caption.
int AfxMessageBox(LPCSTR text, UINT type = 0, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = 0, UINT helpId = 0);

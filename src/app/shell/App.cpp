#include "app/shell/App.h"

#include "allocation/ui/ResourceSituationView.h"
#include "app/RegisteredMessages.h"
#include "app/settings/Options.h"
#include "app/shell/AppResources.h"
#include "app/shell/Doc.h"
#include "app/shell/ExampleStart.h"
#include "app/shell/HelpPages.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SingleInstance.h"
#include "app/shell/Splash.h"
#include "app/shell/WebAddress.h"
#include "controls/CPlanGridWnd.h"
#include "controls/PlanGrid.h"
#include "controls/TimeEdit.h"
#include "controls/ToolTipWindow.h"
#include "core/events/DBAddPlanProjectEvent.h"
#include "core/events/DBAddResourceEvent.h"
#include "core/events/DBObjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/CleanupClient.h"
#include "db/framework/DatabaseLock.h"
#include "db/framework/IdSequence.h"
#include "db/templates/DBAddTemplateProjectEvent.h"
#include "graphics/gestures/DutyModeManager.h"
#include "graphics/projects/ProjectGraphicNotifierServer.h"
#include "platform/broker/Connection.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "service/ChangeQueues.h"
#include "service/ExtensionLoading.h"
#include "service/OribastAppExtensionContextProvider.h"
#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/templates/TemplateFrameWindowClasses.h"

namespace
{
constexpr const char* takeOverQuestion =
    "The system is occupied by another user or was not correctly shut down.\n\n"
    "- In the first case you should ask the other user to leave the program.\n"
    "- In the second case you may overtake immediately.\n\n"
    "Would you like to overtake?";
constexpr const char* ownershipNotice =
    "Oribast is the work of its authors and is given to you under its licence.";

template <class E> void PublishTaken(int (*take)())
{
    const int id = take();
    if (id == 0) return;
    CWaitCursor wait;
    PublishEvent(new E(id));
}

} // namespace

App::App() : CWinApp("Oribast"), driverName_("Microsoft Access Driver (*)") {}

App::~App() = default;

bool App::CheckSingleInstance()
{
    instance_ = std::make_unique<SingleInstance>("TessivaneOribast");
    return instance_->Acquire();
}

bool App::OpenDataSource(const char* name)
{
    return connection_->Open("", "", name) != 0;
}

std::string App::WithReason(const char* failed, const char* consequence) const
{
    // The reason the broker knows (a file that is no sound database, which was not written to)
    // goes between the two lines.
    const std::string reason = connection_->OpenFailure();
    return std::string(failed) + (reason.empty() ? "" : reason + "\n") + consequence;
}

void App::RegisterWindowClasses()
{
    RegisterTimeEditClass(m_hInstance);
    RegisterPlanGridClass(m_hInstance);
    RegisterToolTipWindowClass();
    RegisterProjectTemplateWindowClass();
    RegisterProjectTemplateFrameWindowClass(m_hInstance);
    RegisterDutyTemplateFrameWindowClass(m_hInstance);
}

void App::KeepSplashResponsive()
{
    MSG msg{};
    while (HWND splash = SplashWindow()) {
        if (!PeekMessage(&msg, splash, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) return;
        DispatchMessage(&msg);
    }
}

void App::InstallExtensions()
{
    LoadExtensions(GetOribastAppExtensionContextProvider());
}

void App::ShowOwnershipNotice()
{
    MessageBox(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, ownershipNotice, m_strAppName.c_str(), MB_OK);
}

BOOL App::InitInstance()
{
    RegisterAppResources();
    if (!CheckSingleInstance()) return FALSE;
    InitCommonControls();
    // Dialogs are drawn in the window system's own look: there is no separate 3-D look to switch on.
    LoadStdProfileSettings(4);
    RegisterWindowClasses();
    GetOptions();
    // Project mode follows the project list's events from before the first plan opens.
    GetPlanProjectModeManager();
    // So does the duty pen with the duty type catalogue's: a pen taken up before any row asks is kept.
    GetDutyModeManager();
    // And the progress display with the list's selection: one made before any project bar exists
    // restricts the bars drawn later.
    GetProjectGraphicNotifierServer();
    connection_ = GetODBCConnection();
    if (!OpenDataSource(WorkingDataSourceName)) {
        MessageBox(nullptr, WithReason("Can not open database.\n", "Program aborted.").c_str(),
                   m_strAppName.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!SequenceTableExists()) CreateSequenceTable();
    if (IsDatabaseInUse() &&
        MessageBox(nullptr, takeOverQuestion, m_strAppName.c_str(), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return FALSE;
    TakeDatabaseLock();
    lockTaken_ = true;

    StartSplash();
    KeepSplashResponsive();
    if (GetOptions().GetRunningDemo()) {
        connection_->Close();
        // Boxes shown while the splash runs belong to it, so they stay above it.
        WriteMissingExampleDatabase(DemoDataSourceName, SplashWindow());
        KeepSplashResponsive();
        demoOpen_ = OpenDataSource(DemoDataSourceName);
        if (!demoOpen_) {
            MessageBox(SplashWindow(),
                       WithReason("Can not open example database.\n", "Opens working database.").c_str(),
                       m_strAppName.c_str(), MB_OK | MB_ICONEXCLAMATION);
            GetOptions().SetRunningDemo(0);
            // Without the working database there is nothing to run on. Its lock row is out of reach
            // now and stays: the next start asks about it.
            if (!OpenDataSource(WorkingDataSourceName)) {
                lockTaken_ = false;
                MessageBox(SplashWindow(), WithReason("Can not open database.\n", "Program aborted.").c_str(),
                           m_strAppName.c_str(), MB_OK | MB_ICONEXCLAMATION);
                return FALSE;
            }
        }
        KeepSplashResponsive();
    }

    const CRuntimeClass* views[] = {RUNTIME_CLASS(ActivityPlanView), RUNTIME_CLASS(DutyPlanView),
                                    RUNTIME_CLASS(ResourceSituationView)};
    CSingleDocTemplate* last = nullptr;
    for (const CRuntimeClass* view : views) {
        last = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(Doc), RUNTIME_CLASS(MainFrame), view);
        AddDocTemplate(last);
    }
    last->OpenDocumentFile(nullptr);
    KeepSplashResponsive();
    InstallExtensions();
    KeepSplashResponsive();
    StartServerIfEnabled(GetOribastContextProvider());
    return TRUE;
}

BOOL App::PreTranslateMessage(MSG* msg)
{
    const UINT m = msg->message;
    const bool key = m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP;
    if (key && msg->wParam == VK_SHIFT) {
        // A cursor that depends on Shift changes at once, without a mouse move.
        POINT cursor{};
        GetCursorPos(&cursor);
        SetCursorPos(cursor.x, cursor.y);
    }
    // A thread message only: the plan grids use the same number for their own posted message.
    if (m == WM_USER + 81 && !msg->hwnd) EnableSplashClose();
    const bool press = m == 0 || m == WM_KEYDOWN || m == WM_SYSKEYDOWN || m == WM_LBUTTONDOWN ||
                       m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
                       m == WM_NCRBUTTONDOWN || m == WM_NCMBUTTONDOWN;
    // A click on the splash itself drags it and closes nothing.
    const bool onSplash = m != WM_KEYDOWN && m != WM_SYSKEYDOWN && msg->hwnd && msg->hwnd == SplashWindow();
    if (press && !onSplash && CloseSplash())
        PostMessage(HWND_BROADCAST, WM_KVD_ORIBAST_ONSPLASHDEACTIVATED, 0, 0);
    if (IsKeyDown(VK_F12) && IsKeyDown(VK_CONTROL) && IsKeyDown(VK_SHIFT) && IsKeyDown(VK_MENU))
        ShowOwnershipNotice();
    return CWinApp::PreTranslateMessage(msg);
}

BOOL App::OnIdle(LONG count)
{
    PublishTaken<DBObjectChangedEvent>(&TakeChangedObjectId);
    PublishTaken<DBAddPlanProjectEvent>(&TakeAddedPlanProjectId);
    PublishTaken<DBAddTemplateProjectEvent>(&TakeAddedTemplateProjectId);
    PublishTaken<DBAddResourceEvent>(&TakeAddedResourceId);
    return CWinApp::OnIdle(count);
}

int App::ExitInstance()
{
    RunCleanup();
    if (connection_) {
        // The setting may have changed since start-up; the lock row is where start-up left it.
        if (demoOpen_) {
            connection_->Close();
            OpenDataSource(WorkingDataSourceName);
        }
        if (lockTaken_) ReleaseDatabaseLock();
        connection_->Close();
    }
    return CWinApp::ExitInstance();
}

LRESULT App::ProcessWndProcException(const std::exception* e, const MSG* msg)
{
    MessageBox(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, "ProcessWndProcException", m_strAppName.c_str(),
               MB_OK);
    return CWinApp::ProcessWndProcException(e, msg);
}

void App::WinHelp(DWORD_PTR data, UINT)
{
    const std::string page = HelpPagePath(static_cast<int>(data));
    if (page.empty()) {
        MessageBox(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, "Can not find the help pages.",
                   m_strAppName.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    OpenWebAddress(page,
                   "No web browser could be started to show the help.\n\nThe page is the file\n" + page);
}

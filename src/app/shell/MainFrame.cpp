/*
 * Runs the main window: tool bar with the resolution list, status bar, and a splitter of three
 * stacked views. The splitter starts hidden; an OpenPlanEvent shows it and a ClosePlanEvent hides
 * it again. Opening also posts a message to the frame, whose handler publishes PlanOpenedEvent.
 * The window's placement is restored at the first ActivateFrame and saved, with the pane heights,
 * in DestroyWindow. Extensions add menu items through an event, and their commands leave again as
 * events.
 */
#include "app/shell/MainFrame.h"

#include "allocation/ui/ResourceSituationView.h"
#include "app/RegisteredMessages.h"
#include "app/ResolutionManager.h"
#include "app/ToolBarEvents.h"
#include "app/settings/Options.h"
#include "app/settings/ProfileString.h"
#include "app/settings/RegistryValue.h"
#include "app/shell/AppResources.h"
#include "app/shell/Doc.h"
#include "app/shell/WebAddress.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/PlanOpenedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlanPtr.h"
#include "dialogs/WelcomeDialog.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowPos.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace
{
constexpr UINT WM_COMPACTING_MESSAGE = 0x0041;
// Shared by reading and writing: flags, show command, minimised x and y, maximised x and y, then
// left, top, right and bottom of the normal window. A change of order or count makes stored
// placements unreadable or misread.
constexpr const char* placementFormat = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";
// Shared by the whole process, not kept in the frame: 0 until the first ActivateFrame has restored
// the placement.
int placementRestored = 0;
// The message map routes these 100 ids to the extension handlers, so an added menu item needs an
// id between 3100 and 3199 to reach them.
constexpr UINT firstExtensionCommand = 3100;
constexpr UINT lastExtensionCommand = 3199;
// The smallest window the user can drag the frame to.
constexpr int minimumWidth = 650;
// Both minimums also bound the default size in RestoreWindowPlacement.
constexpr int minimumHeight = 440;
} // namespace

IMPLEMENT_DYNCREATE(MainFrame, CFrameWnd)

// clang-format off
BEGIN_MESSAGE_MAP(MainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_SIZING, OnSizing)
    ON_MESSAGE(WM_COMPACTING_MESSAGE, OnCompacting)
    ON_CBN_SELCHANGE(ID_RESOLUTION_COMBO, OnResolutionChange)
    ON_COMMAND(ID_ONLINE_SUPPORT, OnOnlineSupport)
    ON_COMMAND_RANGE(firstExtensionCommand, lastExtensionCommand, OnExtensionCommand)
    ON_UPDATE_COMMAND_UI_RANGE(firstExtensionCommand, lastExtensionCommand, OnUpdateExtensionCommand)
    ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_ACTIVATE, OnActivateInstance)
    ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_ONSPLASHDEACTIVATED, OnSplashDeactivated)
    ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_ON_PLANOPENED_EVENT, OnPlanOpened)
END_MESSAGE_MAP()
// clang-format on

MainFrame::MainFrame()
{
    AddEntry(new TypedOnEventEntry<MainFrame, OpenPlanEvent>(this, &MainFrame::OnOpenPlan));
    AddEntry(new TypedOnEventEntry<MainFrame, ClosePlanEvent>(this, &MainFrame::OnClosePlan));
    AddEntry(new TypedOnEventEntry<MainFrame, AddMenuItemEvent>(this, &MainFrame::OnAddMenuItem));
}

MainFrame::~MainFrame() = default;

// Makes the next ActivateFrame read and apply the stored placement again.
void MainFrame::ForgetPlacementRestored()
{
    placementRestored = 0;
}

// Returning -1 makes the creation of the window fail. The tool bar must come first, since the
// resolution list is its child and is placed by one of its items.
int MainFrame::OnCreate(CREATESTRUCT* create)
{
    if (CFrameWnd::OnCreate(create) == -1) return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;

    // Item 9 becomes a gap 100 pixels wide that reserves room for the resolution list. Its
    // rectangle is read afterwards, so that it has the new width.
    m_wndToolBar.SetButtonInfo(9, ID_RESOLUTION_COMBO, TBBS_SEPARATOR, 100);
    RECT rect;
    m_wndToolBar.GetItemRect(9, &rect);
    rect.top = 4;
    // The height given to a drop-down list includes its opened part, so 150 pixels are added for
    // the list.
    rect.bottom += 150;
    if (!m_wndResolution.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | CBS_DROPDOWNLIST, rect, &m_wndToolBar,
                                ID_RESOLUTION_COMBO))
        return -1;

    LOGFONT font{};
    font.lfHeight = 8;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    // The font is a member because the control uses the font without owning it; a local one would
    // be destroyed while still in use.
    m_resolutionFont.CreateFontIndirect(&font);
    m_wndResolution.SetFont(m_resolutionFont, TRUE);

    m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_BORDER_TOP, AFX_IDW_STATUS_BAR);
    // From here on, progress reported on this thread appears in the status bar, until WindowProc
    // detaches it at WM_DESTROY.
    SetThreadStatusProgressDisplay(&m_wndStatusBar);

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);

    ResolutionManager& resolutions = ResolutionManager::Instance();
    // Redrawing is off while the list is filled, which avoids a repaint for each item.
    m_wndResolution.SendMessage(WM_SETREDRAW, FALSE);
    for (Resolution* resolution : resolutions.GetResolutions()) {
        const int index = m_wndResolution.AddString(resolution->GetName());
        // The item keeps a pointer to its resolution, so OnResolutionChange needs no lookup by
        // name. The index returned by AddString is used because a sorted list may place the item
        // elsewhere than last.
        m_wndResolution.SetItemDataPtr(index, resolution);
    }
    m_wndResolution.SendMessage(WM_SETREDRAW, TRUE);
    for (int i = 0; i < m_wndResolution.GetCount(); ++i) {
        // Selects the current resolution. Setting the selection from code sends no CBN_SELCHANGE,
        // so OnResolutionChange doesn't run here.
        if (m_wndResolution.GetItemDataPtr(i) == resolutions.GetCurrent()) {
            m_wndResolution.SetCurSel(i);
            break;
        }
    }
    return 0;
}

BOOL MainFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    // One column of three rows: activities, duties and the resource situation. If the splitter or
    // a view can't be made, FALSE stops the creation of the frame.
    if (!m_wndSplitter.CreateStatic(this, 3, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) ||
        !m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(ActivityPlanView), SIZE{1400, 300}, context) ||
        !m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(DutyPlanView), SIZE{1400, 200}, context) ||
        !m_wndSplitter.CreateView(2, 0, RUNTIME_CLASS(ResourceSituationView), SIZE{1400, 200}, context))
        return FALSE;
    {
        // These are the keys SaveWindowPlacement writes. Heights are stored for the first two
        // rows; the third takes the space left over.
        RegistryValue<int> first("Placement", "FirstSplitter", 400);
        RegistryValue<int> second("Placement", "SecondSplitter", 300);
        // A hand-edited height beyond what a screen shows is cut to it.
        first.Value() = std::clamp(first.Value(), 0, static_cast<int>(LargestScreenCoordinate));
        // The lower bound matters as well: a stored -20 becomes 0.
        second.Value() = std::clamp(second.Value(), 0, static_cast<int>(LargestScreenCoordinate));
        m_wndSplitter.SetRowInfo(0, first.Value(), 0);
        m_wndSplitter.SetRowInfo(1, second.Value(), 0);
    }
    m_wndSplitter.RecalcLayout();
    // There is no plan yet, so the panes stay hidden until OnOpenPlan shows them.
    m_wndSplitter.ShowWindow(SW_HIDE);
    RecalcLayout();
    return TRUE;
}

void MainFrame::OnPaint()
{
    // Must be constructed even if nothing were drawn: it marks the area as painted, and without
    // that the system would keep sending WM_PAINT.
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (m_wndSplitter.m_hWnd) {
        RECT pane;
        m_wndSplitter.GetWindowRect(&pane);
        // The pane's rectangle comes in screen coordinates, while the device context draws in
        // those of the client area.
        ScreenToClient(&pane);
        DrawEdge(dc.m_hDC, &pane, EDGE_SUNKEN, BF_RECT);
    }
}

LRESULT MainFrame::OnSizing(WPARAM edge, LPARAM lParam)
{
    // The rectangle is the one the system is about to use, in screen coordinates, and changing it
    // in place limits the drag. The dragged edge is moved back and the opposite one stays. With
    // right at 1000 and left dragged to 500, left becomes 1000 - 650 = 350; with top at 100 and
    // bottom dragged to 400, bottom becomes 540. A corner passes both a width and a height test.
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
        rect->left = std::min(rect->left, rect->right - minimumWidth);
    if (edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT)
        rect->right = std::max(rect->right, rect->left + minimumWidth);
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
        rect->top = std::min(rect->top, rect->bottom - minimumHeight);
    if (edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT)
        rect->bottom = std::max(rect->bottom, rect->top + minimumHeight);
    // TRUE tells the system that the message was handled.
    return TRUE;
}

LRESULT MainFrame::OnCompacting(WPARAM, LPARAM)
{
    MessageBox(m_hWnd, "Running low on memory", nullptr, MB_OK | MB_ICONINFORMATION);
    return 0;
}

void MainFrame::OnResolutionChange()
{
    const int index = m_wndResolution.GetCurSel();
    // The index is negative when nothing is selected.
    if (index < 0) return;
    ResolutionManager::Instance().SetResolution(
        static_cast<Resolution*>(m_wndResolution.GetItemDataPtr(index)));
}

void MainFrame::OnOnlineSupport()
{
    OpenWebAddress(SupportAddress());
}

LRESULT MainFrame::OnActivateInstance(WPARAM, LPARAM)
{
    // The system may refuse to bring a window to the front; then a message box tells the user that
    // the program is running. When it agrees, a minimised window is restored before it is
    // activated.
    if (::SetForegroundWindow(m_hWnd)) {
        if (IsIconic()) ShowWindow(SW_RESTORE);
        ActivateFrame(SW_SHOWDEFAULT);
    } else {
        MessageBox(m_hWnd, "Program already running", nullptr, MB_OK | MB_ICONINFORMATION);
    }
    return 0;
}

LRESULT MainFrame::OnSplashDeactivated(WPARAM, LPARAM)
{
    // With the option off, no dialog runs and the document's welcome flag is left as it is.
    if (GetOptions().GetShowWelcomeDialog()) {
        RunWelcomeDialog();
        if (auto* doc = dynamic_cast<Doc*>(GetActiveDocument())) doc->SetWelcomeDone(1);
    }
    return 0;
}

LRESULT MainFrame::OnPlanOpened(WPARAM, LPARAM)
{
    PublishEvent(new PlanOpenedEvent);
    return 0;
}

void MainFrame::OnOpenPlan(OpenPlanEvent*)
{
    m_wndSplitter.ShowWindow(SW_SHOW);
    RecalcLayout();
    // Posted, not published at once: PlanOpenedEvent goes out when the message loop reaches the
    // message, after the current handling of OpenPlanEvent has returned.
    PostMessage(WM_KVD_ORIBAST_ON_PLANOPENED_EVENT, 0, 0);
}

void MainFrame::OnClosePlan(ClosePlanEvent*)
{
    m_wndSplitter.ShowWindow(SW_HIDE);
    // The area the panes covered is now the frame's own, and OnPaint has to fill it.
    Invalidate();
}

void MainFrame::OnAddMenuItem(AddMenuItemEvent* event)
{
    CMenu* bar = GetMenu();
    // The event names the popup by position. Without a menu bar or a popup there, the event is
    // ignored.
    CMenu* popup = bar ? bar->GetSubMenu(event->GetPopup()) : nullptr;
    if (!popup) return;
    const auto id = static_cast<UINT_PTR>(event->GetId());
    if (event->GetPopup() == 0) {
        // In front of Exit: the item, then a separator.
        popup->InsertMenu(ID_APP_EXIT, MF_BYCOMMAND | MF_STRING, id, event->GetText());
        // Inserting in front of Exit again puts the separator between the new item and Exit.
        // Adding A and then B gives A, separator, B, separator, Exit.
        popup->InsertMenu(ID_APP_EXIT, MF_BYCOMMAND | MF_SEPARATOR);
    } else {
        // In the other popups the separator comes first and the item goes to the end, so each
        // added item brings a separator of its own.
        popup->AppendMenu(MF_SEPARATOR);
        popup->AppendMenu(MF_STRING, id, event->GetText());
    }
}

void MainFrame::OnExtensionCommand(UINT id)
{
    PublishEvent(new ExtensionCommandEvent(static_cast<int>(id)));
}

void MainFrame::OnUpdateExtensionCommand(CCmdUI* state)
{
    // Extensions work on the stored plan: save first.
    state->Enable(!IsPlanModified());
}

// The first activation restores the stored placement; later ones just pass the command to the base
// class.
void MainFrame::ActivateFrame(int command)
{
    // As the program was started, for the main window.
    if (command == -1) command = AfxGetApp() ? AfxGetApp()->m_nCmdShow : SW_SHOWNORMAL;
    // Runs before the base class shows the frame and may change command, so that the frame appears
    // in its restored state.
    if (!placementRestored) RestoreWindowPlacement(command);
    CFrameWnd::ActivateFrame(command);
    if (!placementRestored) {
        // The placement is applied a second time once the base class has activated the frame, and
        // then the frame and its children are repainted at once. Setting the flag ends the
        // restoring for later activations.
        placementRestored = 1;
        RestoreWindowPlacement(command);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

// command is both input and result: it comes in as the requested show command and leaves as the
// one in effect, which ActivateFrame passes on.
void MainFrame::RestoreWindowPlacement(int& command)
{
    ProfileString text("WindowPlacement", "MainWindow", "", 128);
    text.Load();
    unsigned flags = 0, show = 0;
    int n[8] = {};
    // The count of converted fields shows whether the text is whole. An empty or broken text gives
    // fewer than 10, and the numbers not read stay 0.
    const int fields = std::sscanf(text.Text(), placementFormat, &flags, &show, &n[0], &n[1], &n[2], &n[3],
                                   &n[4], &n[5], &n[6], &n[7]);
    WINDOWPLACEMENT placement{sizeof(WINDOWPLACEMENT),     flags, show, POINT{n[0], n[1]}, POINT{n[2], n[3]},
                              RECT{n[4], n[5], n[6], n[7]}};
    // A placement beyond any screen, or of no size (a hand-edited one), is as none stored.
    const bool onScreen =
        std::all_of(std::begin(n), std::end(n),
                    [](int v) { return v >= -LargestScreenCoordinate && v <= LargestScreenCoordinate; }) &&
        n[4] < n[6] && n[5] < n[7];
    // A text such as "0,1,-1,-1,-1,-1,100,100,900,700" has ten fields and a normal window of 800
    // by 600. Negative positions are allowed, as windows may lie left of or above the main screen.
    if (fields == 10 && onScreen) {
        // A special start request, such as minimised, overrides the stored state. With
        // SW_SHOWNORMAL the stored one holds, so a window saved maximised comes back maximised.
        if (command != SW_SHOWNORMAL) placement.showCmd = static_cast<UINT>(command);
        SetWindowPlacement(&placement);
        ShowWindow(static_cast<int>(placement.showCmd));
        command = static_cast<int>(placement.showCmd);
    } else {
        // Nothing stored yet: maximised. Restored, it takes three quarters of the screen, centred.
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
        // A screen of 1920 by 1080 gives 1440 by 810 at left 240, top 135. On one of 800 by 600
        // the width of 600 is raised to 650, and the height stays 450.
        const int width = std::max(screenWidth * 3 / 4, minimumWidth);
        const int height = std::max(screenHeight * 3 / 4, minimumHeight);
        // On a screen smaller than the minimum size the difference is negative; 0 keeps the title
        // bar's left end in view.
        const int left = std::max((screenWidth - width) / 2, 0),
                  top = std::max((screenHeight - height) / 2, 0);
        placement.flags = 0;
        placement.showCmd = SW_SHOWMAXIMIZED;
        placement.rcNormalPosition = RECT{left, top, left + width, top + height};
        SetWindowPlacement(&placement);
        command = SW_SHOWMAXIMIZED;
    }
}

void MainFrame::SaveWindowPlacement()
{
    // A minimised window has no useful pane heights, so the values stored earlier stay.
    if (IsIconic()) return;
    const char* keys[] = {"FirstSplitter", "SecondSplitter"};
    // Saves the rows whose heights OnCreateClient reads back; the third follows from the rest.
    // Without a splitter window the loop is skipped, but the placement is still saved.
    for (int row = 0; row < 2 && m_wndSplitter.m_hWnd; ++row) {
        CWnd* pane = m_wndSplitter.GetPane(row, 0);
        if (!pane) continue;
        RECT client;
        pane->GetClientRect(&client);
        WriteSetting<int>("Placement", keys[row], client.bottom - client.top);
    }
    WINDOWPLACEMENT placement{};
    // The structure's length must be set before the call, as Windows requires.
    placement.length = sizeof placement;
    if (!GetWindowPlacement(&placement)) return;
    // The flag makes a maximised window return to that state if it is later restored from being
    // minimised.
    placement.flags = IsZoomed() ? WPF_RESTORETOMAXIMIZED : 0;
    // Large enough for the longest text: two unsigned numbers of 10 digits, eight signed ones of
    // 11 characters, 9 commas and the closing null make 118.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, placementFormat, placement.flags, placement.showCmd,
                  static_cast<int>(placement.ptMinPosition.x), static_cast<int>(placement.ptMinPosition.y),
                  static_cast<int>(placement.ptMaxPosition.x), static_cast<int>(placement.ptMaxPosition.y),
                  static_cast<int>(placement.rcNormalPosition.left),
                  static_cast<int>(placement.rcNormalPosition.top),
                  static_cast<int>(placement.rcNormalPosition.right),
                  static_cast<int>(placement.rcNormalPosition.bottom));
    ProfileString text("WindowPlacement", "MainWindow", "", 128);
    text.SetText(buffer);
}

BOOL MainFrame::DestroyWindow()
{
    // Has to come first, since the placement and the pane heights are read from windows that the
    // base class destroys.
    SaveWindowPlacement();
    return CFrameWnd::DestroyWindow();
}

// The display is cleared only while it is this frame's status bar; another display installed
// meanwhile is left alone. The base class then gets the message as usual.
LRESULT MainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The progress calls of this thread stop reaching the status bar before it goes.
    if (message == WM_DESTROY && GetThreadStatusProgressDisplay() == &m_wndStatusBar)
        SetThreadStatusProgressDisplay(nullptr);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

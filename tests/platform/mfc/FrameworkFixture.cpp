/*
 * Builds the small document and view application that the frame tests drive. SetUp registers the
 * strings, menu, accelerators and tool bar under one resource id, then opens an empty document
 * through a template, which creates the frame, its bars and two views in a splitter. The resources
 * must be registered first, since the frame loads them by that id as it is created. At run time
 * the handlers for the save command write to Trail, and the update handler copies its settings
 * from States, so a test steers and observes the application through these two tables.
 */
#include "FrameworkFixture.h"

#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/ToolBarTemplate.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/Accelerator.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/StringTable.h"

namespace framework_test
{
// Built on first use, so it is ready whichever source file asks first. Callers get the one list by
// reference and may clear it.
std::vector<std::string>& Trail()
{
    static std::vector<std::string> trail;
    return trail;
}

// An id without an entry is left alone by the update handler, which is different from an entry
// that disables it.
std::map<UINT, ItemState>& States()
{
    static std::map<UINT, ItemState> states;
    return states;
}

namespace
{
// The text after the tab is only a label; the key itself comes from the accelerator table.
// idOrphan has no command entry in the maps below, which is what the greying test needs.
const MenuTemplate menu{{
    {MF_POPUP,
     0,
     "&Plan",
     {{MF_STRING, idSave, "&Save\tCtrl+S", {}},
      {MF_SEPARATOR, 0, nullptr, {}},
      {MF_STRING, ID_APP_EXIT, "E&xit", {}}}},
    {MF_POPUP,
     0,
     "&Edit",
     {{MF_STRING, idUndo, "&Undo", {}},
      {MF_STRING, idRoll, "&Roll back\tF5", {}},
      {MF_STRING, idPert, "PERT", {}},
      {MF_STRING, idOrphan, "Orphan", {}}}},
    {MF_POPUP,
     0,
     "&Window",
     {{MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar", {}}, {MF_STRING, ID_VIEW_STATUS_BAR, "&Statusbar", {}}}},
}};
const std::vector<ACCEL> accelerators{{FVIRTKEY | FCONTROL, 'S', idSave}, {FVIRTKEY, VK_F5, idRoll}};
// Separators take up an index too, so the second one is button 4, where OnCreate puts the combo
// box.
const ToolBarTemplate toolBar{16, 15, {idSave, ID_SEPARATOR, idUndo, idRoll, ID_SEPARATOR, idPert}};
const UINT indicators[] = {ID_SEPARATOR, idChanged};

void RegisterResources()
{
    // The initialiser of a static local runs once per process, so calling this from each SetUp
    // registers the resources a single time.
    static const bool registered = [] {
        // The fields are split by line breaks; the first one is the name that starts the frame's
        // caption.
        RegisterString(resourceId, "Test Planner\n\nTESTDOC");
        RegisterString(AFX_IDS_IDLEMESSAGE, "Ready");
        RegisterString(idSave, "Save the plan\nSave");
        RegisterString(idUndo, "Undo the last step\nUndo");
        RegisterString(idRoll, "Roll back\nRoll back");
        RegisterString(idPert, "Show the constraints\nPERT");
        RegisterString(idChanged, "Changed");
        RegisterMenuTemplate(static_cast<int>(resourceId), &menu);
        RegisterAcceleratorTable(static_cast<int>(resourceId), &accelerators);
        RegisterToolBarTemplate(static_cast<int>(resourceId), &toolBar);
        return true;
    }();
    (void)registered;
}
} // namespace

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND_EX(idSave, OnRoute)
END_MESSAGE_MAP()

BOOL TestApp::OnRoute(UINT)
{
    Trail().push_back("application");
    // FALSE says the command is not finished, so routing goes on to the next target. TRUE in any
    // of the four OnRoute handlers would cut the trail short.
    return FALSE;
}

IMPLEMENT_DYNCREATE(TestDoc, CDocument)

BEGIN_MESSAGE_MAP(TestDoc, CDocument)
ON_COMMAND_EX(idSave, OnRoute)
END_MESSAGE_MAP()

BOOL TestDoc::OnRoute(UINT)
{
    Trail().push_back("document");
    return FALSE;
}

// The splitter creates its views from their runtime class, which this macro supplies. The popup
// range takes 100 ids, from idPopupFirst to idPopupFirst + 99.
IMPLEMENT_DYNCREATE(TestView, CView)

BEGIN_MESSAGE_MAP(TestView, CView)
ON_COMMAND_EX(idSave, OnRoute)
ON_COMMAND_RANGE(idPopupFirst, idPopupFirst + 99, OnPopupCommand)
END_MESSAGE_MAP()

BOOL TestView::OnRoute(UINT)
{
    Trail().push_back("view");
    return FALSE;
}

void TestView::OnDraw(CDC* dc)
{
    // Counted so that tests can wait for a paint to happen.
    ++draws;
    RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(0, 0, 255));
}

// Undo, roll back and PERT share one command handler, since a command without a handler is greyed.
// Their update entry is a range, so idRoll has to lie between idUndo and idPert.
IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
ON_WM_CREATE()
ON_MESSAGE(WM_SIZING, OnSizing)
ON_COMMAND_EX(idSave, OnRoute)
ON_COMMAND(idRoll, OnRollBack)
ON_COMMAND(idUndo, OnRollBack)
ON_COMMAND(idPert, OnRollBack)
ON_CBN_SELCHANGE(idCombo, OnComboChange)
ON_UPDATE_COMMAND_UI_RANGE(idUndo, idPert, OnUpdateItem)
ON_UPDATE_COMMAND_UI(idChanged, OnUpdateItem)
END_MESSAGE_MAP()

BOOL TestFrame::OnRoute(UINT)
{
    Trail().push_back("frame");
    return FALSE;
}

void TestFrame::OnUpdateItem(CCmdUI* state)
{
    auto it = States().find(state->m_nID);
    if (it == States().end()) return;
    state->Enable(it->second.enabled);
    state->SetCheck(it->second.checked ? 1 : 0);
    // A null text keeps the one the item already shows.
    if (it->second.text) state->SetText(it->second.text);
}

LRESULT TestFrame::OnSizing(WPARAM edge, LPARAM lParam)
{
    // The frame keeps at least 650 x 440 while a border is dragged.
    auto* rect = reinterpret_cast<RECT*>(lParam);
    // The dragged edge gives way and the opposite one stays put. With left at 300 and right at
    // 800, left becomes min(300, 150) = 150, a width of 650. A corner passes one of the horizontal
    // tests and one of the vertical ones.
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
        rect->left = std::min(rect->left, rect->right - 650);
    if (edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT)
        rect->right = std::max(rect->right, rect->left + 650);
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
        rect->top = std::min(rect->top, rect->bottom - 440);
    if (edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT)
        rect->bottom = std::max(rect->bottom, rect->top + 440);
    return TRUE;
}

int TestFrame::OnCreate(CREATESTRUCT* create)
{
    // The base class goes first, and -1 from any step abandons the creation of the window.
    if (CFrameWnd::OnCreate(create) == -1) return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(resourceId))
        return -1;
    // The combo box stands over a wide separator.
    m_wndToolBar.SetButtonInfo(4, idCombo, TBBS_SEPARATOR, 100);
    RECT rect;
    m_wndToolBar.GetItemRect(4, &rect);
    // The height given to a drop-down combo box includes its open list, so the rectangle reaches
    // 150 below the button.
    rect.bottom += 150;
    if (!m_wndCombo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, rect, &m_wndToolBar, idCombo)) return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2)) return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    return 0;
}

BOOL TestFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    // The 2 x 1 grid has to exist before views can be put into its cells.
    if (!m_wndSplitter.CreateStatic(this, 2, 1) ||
        !m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(TestView), SIZE{600, 200}, context) ||
        !m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(TestView), SIZE{600, 100}, context))
        return FALSE;
    m_wndSplitter.SetRowInfo(0, 200, 0);
    // Applies the row height just set; the second row gets the rest.
    m_wndSplitter.RecalcLayout();
    return TRUE;
}

void FrameworkFixture::SetUp()
{
    RegisterResources();
    Trail().clear();
    States().clear();
    docTemplate = new CSingleDocTemplate(resourceId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                         RUNTIME_CLASS(TestView));
    app.AddDocTemplate(docTemplate);
    // A null path opens a new, untitled document along with its frame and views.
    document = static_cast<TestDoc*>(docTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(document, nullptr);
    frame = static_cast<TestFrame*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    // Lets creation finish, so tests start with no messages waiting.
    RunPendingMessages();
}

void FrameworkFixture::TearDown()
{
    // Not the main window any more, so its end does not end a message loop.
    app.m_pMainWnd = nullptr;
    // TearDown also runs when SetUp stopped early, so there may be no frame to destroy.
    if (frame) frame->DestroyWindow();
    RunPendingMessages();
}
} // namespace framework_test

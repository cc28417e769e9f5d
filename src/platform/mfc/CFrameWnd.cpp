/*
 * Runs a frame window: its menu, accelerators, control bars, active view and caption. LoadFrame
 * loads the resources and creates the window, and during that creation OnCreate makes the view
 * from the context and lays the client area out. InitialUpdateFrame comes afterwards: it picks the
 * active view, sends the first update and can show the frame. Commands then go from the active
 * view to the frame and the application, and the caption takes its document name from the same
 * view. Closing asks the document first, and the destroyed window deletes its object.
 */
#include "platform/mfc/CFrameWnd.h"

#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CControlBar.h"
#include "platform/mfc/CCreateContext.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/StringTable.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowTable.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_CLOSE, OnClose)
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// Create strips these bits from the window style and keeps them in m_dwFrameStyle, where
// OnUpdateFrameTitle reads them.
constexpr DWORD frameStyles = FWS_ADDTOTITLE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = resourceId;
    const std::string strings = LoadStringText(resourceId);
    const std::string title = strings.substr(0, strings.find('\n'));
    const HINSTANCE instance = GetModuleHandle(nullptr);
    m_hMenuDefault = ::LoadMenu(instance, MAKEINTRESOURCE(static_cast<int>(resourceId)));
    const RECT rect{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
    // The menu has to be loaded by now, because OnCreate attaches it during this call. A refused
    // creation can end in PostNcDestroy, which deletes the frame, so no member is touched after a
    // failure.
    if (!Create(nullptr, title.c_str(), style, rect, parent, nullptr, 0, context)) return FALSE;
    if (!m_hAccelTable)
        m_hAccelTable = LoadAccelerators(instance, MAKEINTRESOURCE(static_cast<int>(resourceId)));
    return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect, CWnd* parent,
                       LPCSTR menuName, DWORD exStyle, CCreateContext* context)
{
    m_strTitle = title ? title : "";
    m_dwFrameStyle = style & frameStyles;
    if (menuName && !m_hMenuDefault) m_hMenuDefault = ::LoadMenu(GetModuleHandle(nullptr), menuName);
    // With CW_USEDEFAULT on the left, subtracting it would overflow, so it is passed on for top,
    // width and height too. Otherwise left 10 and right 110 give a width of 100.
    const bool defaultPlace = rect.left == CW_USEDEFAULT;
    return CreateEx(exStyle, className, title, style & ~frameStyles, static_cast<int>(rect.left),
                    defaultPlace ? CW_USEDEFAULT : static_cast<int>(rect.top),
                    defaultPlace ? CW_USEDEFAULT : static_cast<int>(rect.right - rect.left),
                    defaultPlace ? CW_USEDEFAULT : static_cast<int>(rect.bottom - rect.top),
                    parent ? parent->GetSafeHwnd() : nullptr, nullptr, context);
}

int CFrameWnd::OnCreate(CREATESTRUCT* create)
{
    if (m_hMenuDefault) ::SetMenu(m_hWnd, m_hMenuDefault);
    auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
    // Returning -1 makes the window creation fail. The view must exist before RecalcLayout, which
    // gives it its size.
    if (!OnCreateClient(create, context)) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    if (context && context->m_pNewViewClass && !CreateView(context, AFX_IDW_PANE_FIRST)) return FALSE;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    if (!context || !context->m_pNewViewClass) return nullptr;
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    // Empty, because OnCreate lays the frame out as soon as the view exists.
    const RECT rect{0, 0, 0, 0};
    // A view that fails has deleted itself.
    if (!view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, id, context)) return nullptr;
    return view;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST);
}

void CFrameWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CFrameWnd::ApplyMinimumTrackSize()
{
    MINMAXINFO info{};
    SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // A frame that keeps its size while a border is dragged says how small it may get.
    RECT probe{0, 0, 0, 0};
    // An empty rectangle is offered so that a handler enforcing a minimum enlarges it; the larger
    // of both answers counts, so a width of 200 from the first message and 320 from this one give
    // 320.
    SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&probe));
    const int width = static_cast<int>(std::max<LONG>(info.ptMinTrackSize.x, probe.right - probe.left));
    const int height = static_cast<int>(std::max<LONG>(info.ptMinTrackSize.y, probe.bottom - probe.top));
    WindowRecord* record = WindowTable::Instance().Find(m_hWnd);
    if (record && record->widget && (width > 0 || height > 0)) record->widget->setMinimumSize(width, height);
}

void CFrameWnd::ActivateFrame(int command)
{
    CWinApp* app = AfxGetApp();
    if (command == -1) {
        command = SW_SHOW;
        // The application's start-up show command is used once, by the main frame or while there
        // is none; -1 marks it as spent, and later frames get SW_SHOW.
        if (app && (!app->m_pMainWnd || app->m_pMainWnd == this) && app->m_nCmdShow != -1) {
            command = app->m_nCmdShow;
            app->m_nCmdShow = -1;
        }
    }
    ApplyMinimumTrackSize();
    ShowWindow(command);
    RecalcLayout();
    UpdateWindow();
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    if (!m_pViewActive) {
        // Breadth-first search: children are appended while the loop runs, so a view nested in
        // another pane is found too, and the first CView ends it. Indexing stays valid when the
        // vector grows.
        std::vector<HWND> pending = WindowTable::Instance().Children(m_hWnd);
        for (size_t i = 0; i < pending.size() && !m_pViewActive; ++i) {
            auto* view = dynamic_cast<CView*>(FromHandlePermanent(pending[i]));
            if (view) SetActiveView(view, FALSE);
            for (HWND child : WindowTable::Instance().Children(pending[i]))
                pending.push_back(child);
        }
    }
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0);
    CWinApp* app = AfxGetApp();
    if (app && !app->m_pMainWnd) app->m_pMainWnd = this;
    if (makeVisible) ActivateFrame(-1);
    (void)document;
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    std::string title = m_strTitle;
    CDocument* document = GetActiveDocument();
    // With the title "Editor" and a document "Map" the caption is "Editor - Map"; without a named
    // document it is "Editor".
    if (addToTitle && (m_dwFrameStyle & FWS_ADDTOTITLE) && document && !document->GetTitle().empty())
        title = m_strTitle + " - " + document->GetTitle();
    if (GetWindowText() != title) SetWindowText(title.c_str());
}

void CFrameWnd::SetActiveView(CView* view, BOOL)
{
    m_pViewActive = view;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::GetMessageString(UINT id, std::string& text) const
{
    text = LoadStringText(id);
    text = text.substr(0, text.find('\n'));
}

void CFrameWnd::SetMessageText(LPCSTR text)
{
    if (HWND bar = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_STATUS_BAR))) ::SetWindowText(bar, text);
}

void CFrameWnd::SetMessageText(UINT id)
{
    std::string text;
    if (id == AFX_IDS_IDLEMESSAGE) {
        text = LoadStringText(id);
        if (text.empty()) text = "Ready";
    } else {
        GetMessageString(id, text);
    }
    SetMessageText(text.c_str());
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // A nonzero wParam is a string number and wins; otherwise lParam is a text pointer, and null
    // clears the line.
    if (wParam)
        SetMessageText(static_cast<UINT>(wParam));
    else
        SetMessageText(lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
    return 0;
}

LRESULT CFrameWnd::OnMenuSelect(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT flags = HIWORD(wParam);
    // Menu closed. This test comes first because 0xFFFF also contains the MF_POPUP and
    // MF_SEPARATOR bits, which would blank the line instead of restoring the idle text.
    if (flags == 0xFFFF && lParam == 0)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    else if (flags & (MF_POPUP | MF_SEPARATOR) || id == 0)
        SetMessageText("");
    else
        SetMessageText(id);
    return 0;
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL systemMenu)
{
    if (!popup || systemMenu) return;
    CCmdUI state;
    state.m_pMenu = popup;
    const int count = popup->GetMenuItemCount();
    state.m_nIndexMax = static_cast<UINT>(std::max(0, count));
    for (int index = 0; index < count; ++index) {
        const UINT id = popup->GetMenuItemID(index);
        // Separators give 0 and submenus 0xFFFFFFFF; neither has a command to update.
        if (id == 0 || id == 0xFFFFFFFF) continue;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(index);
        state.m_pSubMenu = nullptr;
        // Ids from 0xF000 up are not disabled for lack of a handler, even with m_bAutoMenuEnable
        // set.
        state.DoUpdate(this, m_bAutoMenuEnable && id < 0xF000);
    }
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    // The first TRUE ends the route, so a view's handler hides one for the same command in the
    // frame or the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, info)) return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, info)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, extra, info);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    if (m_hAccelTable && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
        TranslateAccelerator(m_hWnd, m_hAccelTable, msg))
        return TRUE;
    return CWnd::PreTranslateMessage(msg);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    return dynamic_cast<CControlBar*>(FromHandlePermanent(::GetDlgItem(m_hWnd, static_cast<int>(id))));
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (!bar) return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::OnBarCheck(UINT id)
{
    // The command number is also the bar's child window id.
    CControlBar* bar = GetControlBar(id);
    if (bar) ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* state)
{
    CControlBar* bar = GetControlBar(state->m_nID);
    if (!bar) {
        state->ContinueRouting();
        return;
    }
    // The bar's own style bit is read, so the check does not depend on whether the frame itself is
    // visible.
    state->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}

LRESULT CFrameWnd::OnClose(WPARAM, LPARAM)
{
    CDocument* document = GetActiveDocument();
    if (document && !document->SaveModified()) return 0;
    // The window's end deletes this object, so nothing here may use members afterwards.
    DestroyWindow();
    return 0;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        // Cleared at once, so commands arriving during the teardown are not routed to a view being
        // destroyed.
        m_pViewActive = nullptr;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            app->m_pMainWnd = nullptr;
            PostQuitMessage(0);
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameWnd::PostNcDestroy()
{
    // Frames must therefore come from new, and whoever ends one calls DestroyWindow, not delete.
    delete this;
}

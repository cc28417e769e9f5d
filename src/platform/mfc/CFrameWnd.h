#pragma once

#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/messages/Accelerator.h"
#include "platform/win/windows/WinStyles.h"

#include <string>

class CControlBar;
class CDocument;
class CView;
class CCmdUI;
struct CCreateContext;

// Frame style, kept by the frame (not given to the window): the caption is the frame's title, " - " and
// the document's title.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// A top-level frame: its menu bar and accelerators from its resource number, its control bars laid out
// around the client pane, the active view that takes commands first, the caption from the document, the
// prompts of menu items and buttons in the status bar, and the command state of its menus.
class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;

    // Creates the frame with the menu, accelerators and title of the resource number.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    BOOL Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect, CWnd* parent = nullptr,
                LPCSTR menuName = nullptr, DWORD exStyle = 0, CCreateContext* context = nullptr);

    // The view of the creation context as the pane with the id; null when it cannot be created.
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Shows the frame with the command (-1: as the application was started, for its main window).
    virtual void ActivateFrame(int command = -1);
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();

    // The status bar's message pane; the id names a string whose prompt (up to '\n') is shown.
    void SetMessageText(LPCSTR text);
    void SetMessageText(UINT id);
    virtual void GetMessageString(UINT id, std::string& text) const;
    CControlBar* GetControlBar(UINT id) const;
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);

    // The view takes commands first (then its document), then the frame, then the application.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    HACCEL m_hAccelTable = nullptr;
    BOOL m_bAutoMenuEnable = TRUE;
    std::string m_strTitle;

protected:
    virtual BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context);
    int OnCreate(CREATESTRUCT* create);
    void OnSize(UINT type, int width, int height);
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
    LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnClose(WPARAM wParam, LPARAM lParam);
    // The end of the main window ends the message loop, whatever a derived class maps.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnBarCheck(UINT id);
    void OnUpdateControlBarMenu(CCmdUI* state);
    // Hands Qt the minimum size that the frame's WM_GETMINMAXINFO and WM_SIZING handling keep.
    void ApplyMinimumTrackSize();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    CView* m_pViewActive = nullptr;
    DWORD m_dwFrameStyle = 0;
    HMENU m_hMenuDefault = nullptr;
    UINT m_nIDHelp = 0;
};

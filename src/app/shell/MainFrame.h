#pragma once

#include "app/shell/StatusBar.h"
#include "app/ToolBarServer.h"
#include "core/events/EventSubscriber.h"
#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CSplitterWnd.h"

class AddMenuItemEvent;
class CCmdUI;
class ClosePlanEvent;
class OpenPlanEvent;

// The program's main window: the main tool bar with the time-resolution box, the status bar, and a
// splitter of the activity plan, duty plan and resource situation panes that shows while a plan is
// open. It keeps its placement and the heights of the upper two panes in the profile.
class MainFrame : public CFrameWnd, public EventSubscriber
{
    DECLARE_DYNCREATE(MainFrame)
public:
    MainFrame();
    ~MainFrame() override;

    void ActivateFrame(int command = -1) override;
    BOOL DestroyWindow() override;

    CSplitterWnd m_wndSplitter;
    StatusBar m_wndStatusBar;
    ToolBarServer m_wndToolBar;
    CComboBox m_wndResolution;
    CFont m_resolutionFont;

    // The placement is restored on the first activation of the process only.
    static void ForgetPlacementRestored();

protected:
    int OnCreate(CREATESTRUCT* create);
    BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context) override;
    void OnPaint();
    LRESULT OnSizing(WPARAM edge, LPARAM rect);
    LRESULT OnCompacting(WPARAM, LPARAM);
    void OnResolutionChange();
    void OnOnlineSupport();
    void OnExtensionCommand(UINT id);
    void OnUpdateExtensionCommand(CCmdUI* state);
    LRESULT OnActivateInstance(WPARAM, LPARAM);
    LRESULT OnSplashDeactivated(WPARAM, LPARAM);
    LRESULT OnPlanOpened(WPARAM, LPARAM);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void RestoreWindowPlacement(int& command);
    void SaveWindowPlacement();
    void OnOpenPlan(OpenPlanEvent* event);
    void OnClosePlan(ClosePlanEvent* event);
    void OnAddMenuItem(AddMenuItemEvent* event);
};

#pragma once

#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CSplitterWnd.h"
#include "platform/mfc/CStatusBar.h"
#include "platform/mfc/CToolBar.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinApp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A small program on the framework: an application, a document, a frame with a menu bar, a tool bar
// with a combo box over a separator, a status bar and a splitter of two views, all from resource tables.
namespace framework_test
{
inline constexpr UINT resourceId = 900;
inline constexpr UINT idSave = 910;
inline constexpr UINT idUndo = 911;
inline constexpr UINT idRoll = 912;
inline constexpr UINT idPert = 913;
inline constexpr UINT idOrphan = 914;
inline constexpr UINT idChanged = 920;
inline constexpr UINT idCombo = 2077;
inline constexpr UINT idPopupFirst = 3000;

// What the objects on the command route saw, in order.
std::vector<std::string>& Trail();

// The command state the update handlers report, by command.
struct ItemState {
    bool enabled = true;
    bool checked = false;
    const char* text = nullptr;
};
std::map<UINT, ItemState>& States();

class TestApp : public CWinApp
{
public:
    TestApp() : CWinApp("Framework test") {}
    BOOL OnRoute(UINT);
    DECLARE_MESSAGE_MAP()
};

class TestDoc : public CDocument
{
    DECLARE_DYNCREATE(TestDoc)
public:
    BOOL OnRoute(UINT);
    DECLARE_MESSAGE_MAP()
};

class TestView : public CView
{
    DECLARE_DYNCREATE(TestView)
public:
    BOOL OnRoute(UINT);
    void OnPopupCommand(UINT id) { popupCommands.push_back(id); }
    int draws = 0;
    std::vector<UINT> popupCommands;

protected:
    void OnDraw(CDC* dc) override;
    DECLARE_MESSAGE_MAP()
};

class TestFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(TestFrame)
public:
    CSplitterWnd m_wndSplitter;
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CComboBox m_wndCombo;
    int rolls = 0;
    int comboChanges = 0;

    BOOL OnRoute(UINT);
    int OnCreate(CREATESTRUCT* create);
    void OnRollBack() { ++rolls; }
    void OnComboChange() { ++comboChanges; }
    void OnUpdateItem(CCmdUI* state);
    LRESULT OnSizing(WPARAM edge, LPARAM rect);

protected:
    BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context) override;
    DECLARE_MESSAGE_MAP()
};

// Registers the resources once and opens the document with its frame; closes it again.
class FrameworkFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TestApp app;
    CSingleDocTemplate* docTemplate = nullptr;
    TestDoc* document = nullptr;
    TestFrame* frame = nullptr;
};
} // namespace framework_test

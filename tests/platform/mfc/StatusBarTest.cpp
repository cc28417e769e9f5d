/*
 * Checks the panes of a status bar, a progress bar shown in its first pane, and an application's
 * list of recent files. SetUp registers the bar as the thread's progress display, so the free
 * progress functions reach it, and TearDown withdraws it before the window goes. A round of
 * progress sets the text, begins, steps and ends; beginning makes the progress control and ending
 * destroys it, so rounds can follow each other. The recent files test uses only the profile.
 */
#include "core/framework/StatusProgress.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CProgressCtrl.h"
#include "platform/mfc/CStatusBar.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/Profile.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/StringTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
constexpr UINT changedId = 960;

// A status bar that shows long work as a caption in its message pane with a progress bar to its right.
class ProgressStatusBar : public CStatusBar, public StatusProgressDisplay
{
public:
    CProgressCtrl progress;
    std::string caption;
    int steps = 0;

    // Null counts as no caption, since a std::string can't be assigned from a null pointer.
    void SetProgressText(const char* text) override { caption = text ? text : ""; }
    void BeginProgress(int lower, int upper) override
    {
        steps = 0;
        SetWindowText(caption.c_str());
        // Paints the caption now instead of waiting for the message loop.
        UpdateWindow();
        HDC dc = GetDC();
        SIZE extent{};
        GetTextExtentPoint32(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        ReleaseDC(dc);
        RECT bar;
        GetWindowRect(&bar);
        // The progress bar starts 10 pixels after the caption and is half as wide as the status
        // bar. A caption of 80 pixels on a bar of 800 puts it from 90 to 490.
        const LONG left = extent.cx + 10;
        const RECT place{left, 5, left + (bar.right - bar.left) / 2, bar.bottom - bar.top};
        progress.Create(WS_CHILD, place, this, 1);
        // The range is passed as short values, so both limits must fit in one.
        progress.SetRange(static_cast<short>(lower), static_cast<short>(upper));
        progress.ShowWindow(SW_SHOW);
    }
    // Counts up from 1 whatever the lower limit is, so 15 steps end at position 15.
    void StepProgress() override { progress.SetPos(++steps); }
    void EndProgress() override
    {
        progress.ShowWindow(SW_HIDE);
        SetWindowText("");
        UpdateWindow();
        progress.DestroyWindow();
    }
};

class StatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before SetIndicators, which takes the pane's text from the string table and
        // fails for an id it can't find.
        RegisterString(changedId, "Changed");
        // A CFrameWnd deletes itself along with its window, so TearDown only destroys the window.
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Status", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 500}));
        ASSERT_TRUE(bar.Create(frame));
        const UINT indicators[] = {ID_SEPARATOR, changedId};
        ASSERT_TRUE(bar.SetIndicators(indicators, 2));
        frame->RecalcLayout();
        SetThreadStatusProgressDisplay(&bar);
    }
    void TearDown() override
    {
        SetThreadStatusProgressDisplay(nullptr);
        bar.DestroyWindow();
        frame->DestroyWindow();
    }

    CFrameWnd* frame = nullptr;
    ProgressStatusBar bar;
};
} // namespace

TEST_F(StatusBarTest, PanesSizeFromTheirStringsAndTheMessagePaneStretches)
{
    RECT message, changed, client;
    bar.GetItemRect(0, &message);
    bar.GetItemRect(1, &changed);
    bar.GetClientRect(&client);
    EXPECT_EQ(bar.GetPaneText(1), "Changed");
    EXPECT_LT(message.right, changed.left);
    EXPECT_GT(changed.right - changed.left, 20);
    EXPECT_LE(changed.right, client.right);
    EXPECT_GT(message.right - message.left, client.right / 2);
    // No string is registered for 961, so the call is refused.
    const UINT unknown[] = {ID_SEPARATOR, 961};
    EXPECT_FALSE(bar.SetIndicators(unknown, 2));
}

TEST_F(StatusBarTest, PaneInfoReadsBackWhatWasSetAndIsZeroPastTheLastPane)
{
    bar.SetPaneInfo(1, changedId, SBPS_NOBORDERS, 64);
    // These start at values that differ from the expected ones, so a call that wrote nothing would
    // show.
    UINT id = 1;
    UINT style = 1;
    int width = 1;
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(id, changedId);
    EXPECT_EQ(style, static_cast<UINT>(SBPS_NOBORDERS));
    EXPECT_EQ(width, 64);
    // The bar has panes 0 and 1, so these are the nearest indexes on either side.
    for (int outside : {-1, 2}) {
        bar.GetPaneInfo(outside, id, style, width);
        EXPECT_EQ(id, 0u);
        EXPECT_EQ(style, 0u);
        EXPECT_EQ(width, 0);
    }
}

TEST_F(StatusBarTest, ProgressCallsDriveABarInTheMessagePane)
{
    SetStatusProgressText("Loading plan");
    BeginStatusProgress(1, 15);
    ASSERT_TRUE(IsWindow(bar.progress.m_hWnd));
    EXPECT_EQ(::GetParent(bar.progress.m_hWnd), bar.m_hWnd);
    EXPECT_EQ(bar.GetPaneText(0), "Loading plan");
    for (int i = 0; i < 15; ++i)
        StepStatusProgress();
    EXPECT_EQ(bar.progress.GetPos(), 15);
    // With FALSE the message returns the upper limit of the range.
    EXPECT_EQ(bar.progress.SendMessage(PBM_GETRANGE, FALSE, 0), 15);
    EndStatusProgress();
    EXPECT_FALSE(IsWindow(bar.progress.m_hWnd));
    EXPECT_EQ(bar.GetPaneText(0), "");
    // A new round makes the bar again.
    BeginStatusProgress(0, 3);
    EXPECT_TRUE(IsWindow(bar.progress.m_hWnd));
    EndStatusProgress();
}

TEST(RecentFileListTest, ListIsReadAddedToAndWrittenBack)
{
    WriteProfileString("Recent File List", "File1", "/plans/a.plan");
    WriteProfileString("Recent File List", "File2", "/plans/b.plan");
    auto app = std::make_unique<CWinApp>("Recent");
    app->LoadStdProfileSettings(2);
    EXPECT_EQ(app->RecentFiles(), (std::vector<std::string>{"/plans/a.plan", "/plans/b.plan"}));
    // The list holds two files. Adding c puts it in front and drops b, giving c, a; adding a again
    // moves it to the front without a second entry, giving a, c.
    app->AddToRecentFileList("/plans/c.plan");
    app->AddToRecentFileList("/plans/a.plan");
    EXPECT_EQ(app->RecentFiles(), (std::vector<std::string>{"/plans/a.plan", "/plans/c.plan"}));
    // Writes the list back to the profile, where c now takes the place of b as File2.
    app->ExitInstance();
    EXPECT_EQ(GetProfileString("Recent File List", "File2", ""), "/plans/c.plan");
}

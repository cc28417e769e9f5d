/*
 * Calls the free status progress functions and reads their effect from the controls of a live
 * progress window. Only the step text is set on the dialog itself; the caption and the bar are
 * reached through the thread's current display.
 */
#include "app/shell/ExampleProgressDialog.h"

#include "core/framework/StatusProgress.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Does nothing when called; its address alone matters, to tell whether the earlier display is
// back.
class NoDisplay : public StatusProgressDisplay
{
public:
    void SetProgressText(const char*) override {}
    void BeginProgress(int, int) override {}
    void StepProgress() override {}
    void EndProgress() override {}
};

std::string TextOf(HWND dialog, int id)
{
    char text[128] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

int BarPosition(HWND dialog)
{
    return static_cast<int>(SendDlgItemMessage(dialog, ExampleProgressDialog::BarId, PBM_GETPOS, 0, 0));
}
} // namespace

// While the example is written the window stands in for the status bar: the long operations'
// progress reaches it, and the display that was there before is back once it is gone.
TEST(ExampleProgressDialogTest, ShowsTheStepAndTheProgressOfItsOperationsUntilItIsGone)
{
    NoDisplay before;
    SetThreadStatusProgressDisplay(&before);
    // Kept outside the block so the handle can still be tested after the dialog is gone.
    HWND window = nullptr;
    {
        ExampleProgressDialog dialog(nullptr);
        window = dialog.m_hWnd;
        ASSERT_TRUE(IsWindow(window));
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(GetThreadStatusProgressDisplay(), &dialog);
        dialog.ShowStep("Plan rows");
        SetStatusProgressText("Save plan");
        BeginStatusProgress(1, 15);
        for (int i = 0; i < 3; ++i)
            StepStatusProgress();
        EXPECT_EQ(TextOf(window, ExampleProgressDialog::StepId), "Plan rows");
        EXPECT_EQ(TextOf(window, ExampleProgressDialog::CaptionId), "Save plan");
        // The bar starts at 1, so three steps take it to 4.
        EXPECT_EQ(BarPosition(window), 4);
        EndStatusProgress();
        EXPECT_EQ(TextOf(window, ExampleProgressDialog::CaptionId), "");
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetThreadStatusProgressDisplay(), &before);
    // The thread must not keep the address of the local display past the end of the test.
    SetThreadStatusProgressDisplay(nullptr);
}

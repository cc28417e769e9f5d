/*
 * Checks two points where a test can stand in for the desktop: the colour dialog and the opening
 * of documents. An installed answerer receives the request in place of the real dialog or opener,
 * and its return value decides what the caller gets. The answerers capture local vectors by
 * reference, so the tests take them out again with nullptr before those vectors die. One test
 * leaves the answerer out and drives the real Qt dialog.
 */
#include "platform/win/base/WinTypes.h"
#include "platform/win/dialogs/ColorDialog.h"
#include "platform/win/windows/ShellExecute.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
int Code(HINSTANCE result)
{
    // A pointer can't be cast straight to a narrower int, so the value passes through the
    // pointer-sized LONG_PTR first.
    return static_cast<int>(reinterpret_cast<LONG_PTR>(result));
}

TEST(ColorDialogTest, AnAnswererSeesTheRequestAndChoosesOrCancels)
{
    std::vector<CHOOSECOLOR> asked;
    SetColorDialogAnswerer([&](CHOOSECOLOR& request) {
        // The copy is taken before rgbResult is overwritten, which is why asked[0] still holds
        // RGB(200, 0, 0) after the caller's request has become RGB(10, 20, 30).
        asked.push_back(request);
        if (request.rgbResult == RGB(1, 2, 3)) return FALSE;
        request.rgbResult = RGB(10, 20, 30);
        return TRUE;
    });
    COLORREF custom[16] = {};
    CHOOSECOLOR request{sizeof(CHOOSECOLOR),
                        nullptr,
                        nullptr,
                        RGB(200, 0, 0),
                        custom,
                        CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT,
                        0,
                        nullptr,
                        nullptr};
    EXPECT_TRUE(ChooseColor(&request));
    EXPECT_EQ(request.rgbResult, RGB(10, 20, 30));
    request.rgbResult = RGB(1, 2, 3);
    EXPECT_FALSE(ChooseColor(&request));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].rgbResult, RGB(200, 0, 0));
    EXPECT_EQ(asked[0].Flags, CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT);
    SetColorDialogAnswerer(nullptr);
}

TEST(ColorDialogTest, TheRealDialogStartsAtTheInitialColourAndGivesTheChosenOne)
{
    QColor shown;
    // ChooseColor blocks in the dialog's own event loop, so the answer has to be queued
    // beforehand. The timer fires inside that loop, reads the starting colour before changing it,
    // and accepts the dialog so that the call returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentColor();
        dialog->setCurrentColor(QColor(0, 128, 255));
        dialog->accept();
    });
    CHOOSECOLOR request{sizeof(CHOOSECOLOR),
                        nullptr,
                        nullptr,
                        RGB(255, 215, 0),
                        nullptr,
                        CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT,
                        0,
                        nullptr,
                        nullptr};
    ASSERT_TRUE(ChooseColor(&request));
    EXPECT_EQ(shown, QColor(255, 215, 0));
    EXPECT_EQ(request.rgbResult, RGB(0, 128, 255));
}

TEST(ShellExecuteTest, OpeningsGoToTheAnswererAndOtherVerbsAreRefused)
{
    std::vector<std::string> opened;
    SetShellExecuteAnswerer([&](LPCSTR operation, LPCSTR file, int show) {
        opened.push_back(std::string(operation ? operation : "-") + " " + file + " " + std::to_string(show));
        // 42 stands for success because ShellExecute reports success with values above 32. A file
        // name containing "fail" gives an error code, which must reach the caller unchanged.
        return std::string(file).find("fail") != std::string::npos ? SE_ERR_NOASSOC : 42;
    });
    EXPECT_GT(Code(ShellExecute(nullptr, "open", "https://example.org/a?b=1&c=\"2\"", nullptr, nullptr, 5)),
              32);
    EXPECT_EQ(Code(ShellExecute(nullptr, "open", "https://fail.example", nullptr, nullptr, 5)),
              SE_ERR_NOASSOC);
    // Never a command line: other verbs and parameters are refused before anything opens.
    EXPECT_EQ(Code(ShellExecute(nullptr, "print", "doc.txt", nullptr, nullptr, 5)), SE_ERR_NOASSOC);
    EXPECT_EQ(Code(ShellExecute(nullptr, "open", "viewer", "--all; rm x", nullptr, 5)), SE_ERR_NOASSOC);
    EXPECT_EQ(Code(ShellExecute(nullptr, "open", "", nullptr, nullptr, 5)), SE_ERR_FNF);
    // Two entries for five calls: the refused ones never reached the answerer.
    EXPECT_EQ(opened, (std::vector<std::string>{"open https://example.org/a?b=1&c=\"2\" 5",
                                                "open https://fail.example 5"}));
    SetShellExecuteAnswerer(nullptr);
    // Without the seam a missing document is reported, not opened.
    EXPECT_EQ(Code(ShellExecute(nullptr, "open", "/nonexistent/oribast-document.txt", nullptr, nullptr, 5)),
              SE_ERR_FNF);
}
} // namespace

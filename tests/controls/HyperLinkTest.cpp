/*
 * Tests the hyperlink control and the static header against real windows. The link fixture
 * replaces the shell and message box calls with lambdas that record what they are given, so a
 * click opens nothing and a test picks the shell's result through shellAnswer. Clicks and colour
 * requests are sent to the dialog, as a static control sends them to its parent, and the link has
 * to react from there. The header test compares painted images with ones drawn directly through
 * GDI.
 */
#include "Canvas.h"

#include "controls/CHyperLink.h"
#include "controls/StaticHeader.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/ShellExecute.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int linkId = 600;

class HyperLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        // ShellExecute reports success with a value above 32, so the default shellAnswer of 42
        // counts as an opened link and smaller ones as errors.
        previousShell_ = SetShellExecuteAnswerer([this](LPCSTR operation, LPCSTR file, int show) {
            opened.push_back(std::string(operation) + " " + file);
            EXPECT_EQ(show, SW_SHOW);
            return shellAnswer;
        });
        previousBox_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT type) {
            boxes.push_back(text);
            EXPECT_EQ(type & MB_ICONMASK, MB_ICONEXCLAMATION);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The lambdas capture this fixture, so the previous answerers are put back before it goes
        // away.
        SetShellExecuteAnswerer(previousShell_);
        SetMessageBoxAnswerer(previousBox_);
        link.DestroyWindow();
        dialog.DestroyWindow();
        RunPendingMessages();
    }
    HWND Static(const char* text, DWORD style, int x = 20, int width = 300)
    {
        return CreateWindowEx(0, "STATIC", text, WS_CHILD | WS_VISIBLE | style, x, 20, width, 40, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(linkId)), nullptr, nullptr);
    }
    // GetWindowRect answers in screen coordinates. Both corners are converted to the dialog's
    // client area, where the static was placed at (20, 20).
    RECT Placed()
    {
        RECT r;
        GetWindowRect(link, &r);
        POINT a{r.left, r.top}, b{r.right, r.bottom};
        ScreenToClient(dialog, &a);
        ScreenToClient(dialog, &b);
        return {a.x, a.y, b.x, b.y};
    }
    SIZE TextSize(const char* text)
    {
        HDC dc = GetDC(link);
        // The text must be measured in the link's own font, since a fresh DC holds the system font
        // and would give another size. The old font goes back in before the DC is released.
        HGDIOBJ old = SelectObject(dc, link.GetLinkFont());
        SIZE size{0, 0};
        GetTextExtentPoint32(dc, text, lstrlen(text), &size);
        SelectObject(dc, old);
        ReleaseDC(link, dc);
        return size;
    }
    void Click()
    {
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(linkId, STN_CLICKED),
                    reinterpret_cast<LPARAM>(link.GetSafeHwnd()));
    }
    COLORREF Colour()
    {
        // The canvas serves just as a DC: handling the message sets its text colour, which is then
        // read back.
        Canvas canvas(4, 4);
        SendMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.dc()),
                    reinterpret_cast<LPARAM>(link.GetSafeHwnd()));
        return GetTextColor(canvas.dc());
    }

    CWnd dialog;
    CHyperLink link;
    std::vector<std::string> opened;
    std::vector<std::string> boxes;
    int shellAnswer = 42;

private:
    ShellExecuteAnswerer previousShell_;
    MessageBoxAnswerer previousBox_;
};
} // namespace

TEST_F(HyperLinkTest, TextAndAddressStandInForEachOther)
{
    // The address is set before subclassing, and the control's text is then expected to be that
    // address. The second link goes the other way: it has a text and no address, and the text
    // becomes its URL.
    link.SetURL("https://example.org/oribast.php");
    ASSERT_TRUE(link.SubclassWindow(Static("", SS_LEFT)));
    EXPECT_EQ(link.GetWindowText(), "https://example.org/oribast.php");
    EXPECT_NE(link.GetStyle() & SS_NOTIFY, 0u);
    LOGFONT font{};
    GetObject(link.GetLinkFont(), sizeof font, &font);
    EXPECT_EQ(font.lfUnderline, 1);

    CHyperLink other;
    HWND second = CreateWindowEx(0, "STATIC", "manual.pdf", WS_CHILD | WS_VISIBLE, 20, 100, 200, 20, dialog,
                                 nullptr, nullptr, nullptr);
    ASSERT_TRUE(other.SubclassWindow(second));
    EXPECT_EQ(other.GetURL(), "manual.pdf");
}

TEST_F(HyperLinkTest, FittingKeepsTheAlignment)
{
    struct Case {
        DWORD style;
        const char* name;
    };
    for (const Case& c : {Case{SS_LEFT, "left"}, Case{SS_CENTER, "centre"}, Case{SS_RIGHT, "right"}}) {
        ASSERT_TRUE(link.SubclassWindow(Static("Online support", c.style, 20, 300)));
        const SIZE text = TextSize("Online support");
        const RECT r = Placed();
        // The halving rounds down, so an odd difference leaves the control one pixel wider than
        // its text. For a text 101 wide, shrink is 199 / 2 = 99, the width 300 - 198 = 102 and the
        // left edge 20 + 99 = 119.
        const LONG shrink = (300 - text.cx) / 2; // centred: the same amount off both sides
        EXPECT_EQ(r.right - r.left, c.style == SS_CENTER ? 300 - 2 * shrink : text.cx) << c.name;
        EXPECT_EQ(r.bottom - r.top, text.cy) << c.name;
        EXPECT_EQ(r.top, 20) << c.name;
        // The static spans x 20 to 320. A text 100 wide therefore starts at 20 when left aligned
        // and at 220 when right aligned.
        const LONG expectedLeft = c.style == SS_LEFT ? 20 : c.style == SS_RIGHT ? 320 - text.cx : 20 + shrink;
        EXPECT_EQ(r.left, expectedLeft) << c.name;
        // Frees link to subclass the next case's control.
        link.DestroyWindow();
    }
}

TEST_F(HyperLinkTest, ClickOpensThroughTheDesktopAndMarksVisited)
{
    ASSERT_TRUE(link.SubclassWindow(Static("https://example.org", SS_LEFT)));
    // The colour is asked for before and after the click, because a successful opening is what
    // turns the link to its visited colour.
    EXPECT_EQ(Colour(), CHyperLink::linkColour);
    Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"open https://example.org"}));
    EXPECT_TRUE(link.IsVisited());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Colour(), CHyperLink::visitedColour);
}

TEST_F(HyperLinkTest, AFailedOpeningExplainsItselfAndStaysUnvisited)
{
    ASSERT_TRUE(link.SubclassWindow(Static("https://example.org", SS_LEFT)));
    std::vector<UINT> beeps;
    // The hook lambda captures nothing, so it reaches the local list through a static pointer,
    // which must be set before the hook is installed.
    static std::vector<UINT>* heard = nullptr;
    heard = &beeps;
    MessageBeepHook previous = SetMessageBeepHook([](UINT type) { heard->push_back(type); });
    // The codes match the expected texts in order: 26 is the shell's sharing violation, 4 has no
    // text of its own and shows its number, and 31 means that no application is associated.
    for (int code : {26, 4, 31}) {
        shellAnswer = code;
        Click();
    }
    SetMessageBeepHook(previous);
    EXPECT_FALSE(link.IsVisited());
    EXPECT_EQ(beeps, (std::vector<UINT>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Unable to open hyperlink:\n\nA sharing violation occurred. ",
                                               "Unable to open hyperlink:\n\nUnknown Error (4) occurred.",
                                               "Unable to open hyperlink:\n\nThere is no application "
                                               "associated\nwith the given filename extension."}));
}

TEST_F(HyperLinkTest, HoverChangesColourAndHoldsTheMouseUntilItLeaves)
{
    ASSERT_TRUE(link.SubclassWindow(Static("https://example.org", SS_LEFT)));
    SendMessage(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(link.IsOver());
    EXPECT_EQ(GetCapture(), link.GetSafeHwnd());
    EXPECT_EQ(Colour(), GetSysColor(COLOR_HIGHLIGHT));
    // A second move inside the control must not end the hover.
    SendMessage(link, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(link.IsOver());
    // The link holds the capture, so it still gets moves from outside its area. The low word is
    // 0xFFFB here, which gives -5 only if the coordinate is read as signed.
    SendMessage(link, WM_MOUSEMOVE, 0, MAKELPARAM(-5, 3));
    EXPECT_FALSE(link.IsOver());
    EXPECT_EQ(GetCapture(), nullptr);
    const LRESULT handled = SendMessage(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link.GetSafeHwnd()), 0);
    // The cursor is checked only where the system has a hand cursor to load.
    if (LoadCursor(nullptr, IDC_HAND)) {
        EXPECT_EQ(handled, TRUE);
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    }
}

TEST(StaticHeaderTest, PaintsTheBandAndOneLineOfText)
{
    StaticHeader header(RGB(255, 255, 255), RGB(0, 0, 128), DT_CENTER);
    LOGFONT font{};
    font.lfHeight = 30;
    header.SetFont(font);
    ASSERT_NE(header.GetOwnFont(), nullptr);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr));
    ASSERT_TRUE(header.SubclassWindow(CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 50,
                                                     parent, nullptr, nullptr, nullptr)));
    // An empty text paints only the band.
    Canvas band(300, 50);
    header.Paint(band.dc(), band.Rect());
    Canvas blue(300, 50, RGB(0, 0, 128));
    EXPECT_EQ(band.Image(), blue.Image());

    // A tab is expanded and a line break starts no new line: the same picture as the text on one line.
    header.SetWindowText("Welcome\tto\nOribast");
    Canvas text(300, 50);
    header.Paint(text.dc(), text.Rect());
    // The canvas fill stands for the band, and the same font, colour and flags are used for the
    // text. DT_SINGLELINE is what keeps the line break from starting a new line, and DT_VCENTER
    // works only together with it.
    Canvas expected(300, 50, RGB(0, 0, 128));
    SelectObject(expected.dc(), header.GetOwnFont());
    SetTextColor(expected.dc(), RGB(255, 255, 255));
    RECT all = expected.Rect();
    DrawText(expected.dc(), "Welcome\tto\nOribast", -1, &all,
             DT_CENTER | DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(text.Image(), expected.Image());
    // Guards the comparison above, which two pictures without text would also pass.
    EXPECT_NE(text.Image(), blue.Image());
    header.DestroyWindow();
    parent.DestroyWindow();
}

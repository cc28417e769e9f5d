/*
 * Drives a CToolBarEx inside a small owner window and checks what it paints, how its hover timer
 * behaves and where it puts its client area. MakeBar creates the bar; the tests then send it mouse
 * moves or messages, repaint it and read pixels back. The owner logs custom-draw notifications in
 * the order they come, and its answers steer the rest of that paint. MakeBar itself paints once,
 * so the log has to be cleared before a later paint is compared.
 */
#include "app/CToolBarEx.h"
#include "platform/mfc/CWindowDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/CustomDraw.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/ImageList.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The owner's message map matches on this id, so the bar must be created with it or the log stays
// empty.
constexpr UINT barId = 0xE801;
// These come back as dwItemSpec in the notifications, so Open is logged as "item 101".
constexpr UINT idOpen = 101, idSave = 102, idPrint = 103, idFind = 104;
// Has to differ from ownerColour and from the system colours a button is drawn in, because the
// image is recognised by an exact match.
constexpr COLORREF imageColour = RGB(200, 30, 30);
constexpr COLORREF ownerColour = RGB(0, 0, 255);
constexpr SIZE buttonSize{23, 22};
constexpr SIZE imageSize{16, 15};

// The window the bar is created in: it hears the custom-draw notifications, writes them down and answers
// them as the test says.
class Owner : public CWnd
{
public:
    std::vector<std::string> log;
    // Given back at the start of a paint; without CDRF_NOTIFYITEMDRAW in it the bar sends no item
    // notifications and itemAnswer is not called.
    LRESULT paintAnswer = CDRF_DODEFAULT;
    std::function<LRESULT(const NMCUSTOMDRAW&)> itemAnswer = [](const NMCUSTOMDRAW&) {
        return CDRF_DODEFAULT;
    };

    // Only the two prepaint stages set the result, as only there does the answer steer the
    // drawing. An unexpected stage is logged as "?", which makes a comparison of the whole log
    // fail.
    void OnCustomDraw(NMHDR* header, LRESULT* result)
    {
        auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
        switch (draw->dwDrawStage) {
        case CDDS_PREPAINT:
            log.push_back("pre");
            *result = paintAnswer;
            break;
        case CDDS_POSTPAINT:
            log.push_back("post");
            break;
        case CDDS_ITEMPREPAINT:
            log.push_back(Item(*draw, "pre"));
            *result = itemAnswer(*draw);
            break;
        case CDDS_ITEMPOSTPAINT:
            log.push_back(Item(*draw, "post"));
            break;
        default:
            log.push_back("?");
            break;
        }
    }

    // The items a paint announced.
    std::vector<std::string> Items() const
    {
        // Keeps the entries that begin with "item", which drops the "pre" and "post" of the paint
        // as a whole.
        std::vector<std::string> items;
        for (const std::string& entry : log)
            if (entry.rfind("item", 0) == 0) items.push_back(entry);
        return items;
    }

private:
    // Builds entries such as "item 102 pre disabled"; a button both disabled and checked gets the
    // two words in that order.
    static std::string Item(const NMCUSTOMDRAW& draw, const char* stage)
    {
        std::string text = "item " + std::to_string(draw.dwItemSpec) + " " + stage;
        if (draw.uItemState & CDIS_DISABLED) text += " disabled";
        if (draw.uItemState & CDIS_CHECKED) text += " checked";
        return text;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
ON_NOTIFY(NM_CUSTOMDRAW, barId, OnCustomDraw)
END_MESSAGE_MAP()

// Counts the hover timer's messages.
class CountingBar : public CToolBarEx
{
public:
    // Never reset, so a test copies the value and waits for it to grow.
    int hoverTicks = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted before the base class handles the message, so a tick in which the bar ends its
        // timer counts too.
        if (message == WM_TIMER && wParam == hoverTimerId) ++hoverTicks;
        return CToolBarEx::WindowProc(message, wParam, lParam);
    }
};

// Images of one colour, so a button's image is found by its first pixel of that colour.
HIMAGELIST SolidImages(int count)
{
    HDC screen = GetDC(nullptr);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would yield a
    // strip without colour. Four images give a strip 64 by 15.
    HBITMAP strip = CreateCompatibleBitmap(screen, imageSize.cx * count, imageSize.cy);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, strip);
    const RECT all{0, 0, imageSize.cx * count, imageSize.cy};
    HBRUSH brush = CreateSolidBrush(imageColour);
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    // The strip must be out of the memory DC before the image list reads it and before it is
    // deleted.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    HIMAGELIST list = ImageList_Create(imageSize.cx, imageSize.cy, ILC_COLOR24, count, 1);
    // The list cuts the strip into images 16 wide and copies the pixels, so the strip can be
    // deleted here. The caller owns the list and must destroy it.
    ImageList_Add(list, strip, nullptr);
    DeleteObject(strip);
    return list;
}

// Holds the owner, the bar and the image list. Each test calls MakeBar itself, since some need
// another alignment or a fresh bar for each case.
class ToolBarExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ParkCursor();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                   nullptr));
        // Four images for five slots: the separator takes none.
        images = SolidImages(4);
    }
    void TearDown() override
    {
        // The bar goes while its parent still exists, and the image list goes last because the bar
        // draws from it.
        bar.reset();
        owner.DestroyWindow();
        ImageList_Destroy(images);
        RunPendingMessages();
        ParkCursor();
    }

    // Away from every window, so that no button of this or another test is hot by chance.
    static void ParkCursor() { SetCursorPos(3000, 3000); }

    // Open, Save, a separator, Print, Find; the bar over the top of the owner.
    void MakeBar(DWORD alignment = CBRS_TOP)
    {
        // A bar left from an earlier case is destroyed here, before the new one is created under
        // the same id.
        bar = std::make_unique<CountingBar>();
        ASSERT_TRUE(bar->Create(&owner, WS_CHILD | WS_VISIBLE | alignment, barId));
        // The separator takes index 2, so Print is button 3 and Find button 4 in the tests.
        const UINT ids[] = {idOpen, idSave, ID_SEPARATOR, idPrint, idFind};
        bar->SetButtons(ids, 5);
        bar->SetSizes(buttonSize, imageSize);
        bar->SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
        bar->MoveWindow(0, 0, 300, buttonSize.cy + 6);
        Paint();
    }

    void Paint()
    {
        // UpdateWindow paints at once instead of waiting for the message loop, so the log and the
        // pixels are ready when this returns.
        bar->Invalidate();
        bar->UpdateWindow();
    }

    RECT Button(int index) const
    {
        RECT rect;
        bar->GetItemRect(index, &rect);
        return rect;
    }

    // Takes client coordinates of the bar, the same as Button returns.
    COLORREF Pixel(int x, int y) const
    {
        HDC dc = bar->GetDC();
        const COLORREF colour = GetPixel(dc, x, y);
        bar->ReleaseDC(dc);
        return colour;
    }

    // Where the button's image starts inside the button, or (-1, -1).
    POINT ImageOffset(int index) const
    {
        // Goes row by row from the top left, so the first match is the image's top left corner. A
        // button drawn without the image's colour gives (-1, -1).
        const RECT rect = Button(index);
        for (LONG y = rect.top; y < rect.bottom; ++y)
            for (LONG x = rect.left; x < rect.right; ++x)
                if (Pixel(x, y) == imageColour) return POINT{x - rect.left, y - rect.top};
        return POINT{-1, -1};
    }

    void MoveMouse(CWnd& window, POINT point)
    {
        // The point is in client coordinates of the given window. Running the messages afterwards
        // lets the bar react before the caller looks.
        SimulateMouse(window.m_hWnd, WM_MOUSEMOVE, point);
        RunPendingMessages();
    }

    static POINT Centre(const RECT& rect)
    {
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    Owner owner;
    std::unique_ptr<CountingBar> bar;
    HIMAGELIST images = nullptr;
};
} // namespace

// Each case sets the owner's answers, paints once and compares the whole log. In "end only" the
// answer for Find is never asked for, as item notifications were not requested, so the bar still
// draws Find despite CDRF_SKIPDEFAULT.
TEST_F(ToolBarExTest, OwnerHearsThePaintAndMayDrawButtonsItself)
{
    const struct {
        const char* name;
        LRESULT paintAnswer;
        LRESULT findAnswer; // the other buttons answer CDRF_DODEFAULT
        std::vector<std::string> log;
        bool barDrawsFind;
    } cases[] = {
        {"default", CDRF_DODEFAULT, CDRF_DODEFAULT, {"pre"}, true},
        {"items",
         CDRF_NOTIFYITEMDRAW,
         CDRF_DODEFAULT,
         {"pre", "item 101 pre", "item 102 pre disabled", "item 103 pre checked", "item 104 pre"},
         true},
        {"items and end",
         CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT,
         CDRF_NOTIFYPOSTPAINT,
         {"pre", "item 101 pre", "item 102 pre disabled", "item 103 pre checked", "item 104 pre",
          "item 104 post", "post"},
         true},
        {"owner draws Find",
         CDRF_NOTIFYITEMDRAW,
         CDRF_SKIPDEFAULT | CDRF_NOTIFYPOSTPAINT,
         {"pre", "item 101 pre", "item 102 pre disabled", "item 103 pre checked", "item 104 pre",
          "item 104 post"},
         false},
        {"end only", CDRF_NOTIFYPOSTPAINT, CDRF_SKIPDEFAULT, {"pre", "post"}, true},
    };
    MakeBar();
    // Save and Print get the states that the expected logs show as "disabled" and "checked". The
    // old style is kept and the flag added.
    bar->SetButtonStyle(1, bar->GetButtonStyle(1) | TBBS_DISABLED);
    bar->SetButtonStyle(3, bar->GetButtonStyle(3) | TBBS_CHECKED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner.paintAnswer = c.paintAnswer;
        owner.itemAnswer = [&](const NMCUSTOMDRAW& draw) {
            if (draw.dwItemSpec != idFind) return CDRF_DODEFAULT;
            // Find is filled in every case that asks. Unless the answer holds CDRF_SKIPDEFAULT the
            // bar then draws over the fill, and the image shows again.
            HBRUSH brush = CreateSolidBrush(ownerColour);
            FillRect(draw.hdc, &draw.rc, brush);
            DeleteObject(brush);
            return c.findAnswer;
        };
        owner.log.clear();
        Paint();
        EXPECT_EQ(owner.log, c.log);
        // The centre of a 23 by 22 button is at (11, 11), well inside an image that starts at (3,
        // 3), so this pixel tells who drew last.
        const POINT findImage = Centre(Button(4));
        EXPECT_EQ(Pixel(findImage.x, findImage.y) == imageColour, c.barDrawsFind);
        EXPECT_EQ(ImageOffset(0).x, (buttonSize.cx - imageSize.cx) / 2) << "Open drawn by the bar";
    }
}

TEST_F(ToolBarExTest, HoverHighlightFollowsTheMouseAndTheTimerClearsItOnceTheMouseLeaves)
{
    MakeBar();
    // Asks for item notifications so that the log names the buttons each repaint touches.
    owner.paintAnswer = CDRF_NOTIFYITEMDRAW;
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const RECT open = Button(0), save = Button(1);
    // A raised button has the highlight colour in the top left corner of its frame.
    auto raised = [&](const RECT& rect) { return Pixel(rect.left, rect.top) == highlight; };

    owner.log.clear();
    MoveMouse(*bar, Centre(open));
    ASSERT_TRUE(RunMessagesUntil([&] { return raised(open); }));
    EXPECT_EQ(owner.Items(), std::vector<std::string>{"item 101 pre"})
        << "only the entered button is repainted";

    owner.log.clear();
    MoveMouse(*bar, Centre(save));
    ASSERT_TRUE(RunMessagesUntil([&] { return raised(save); }));
    EXPECT_FALSE(raised(open));
    EXPECT_EQ(owner.Items(), (std::vector<std::string>{"item 101 pre", "item 102 pre"}))
        << "the left and the entered button, nothing else";

    // While the mouse stays over the bar the timer keeps the button hot.
    const int ticks = bar->hoverTicks;
    // Two more ticks, so that at least one has been handled completely with the mouse resting on
    // Save.
    ASSERT_TRUE(RunMessagesUntil([&] { return bar->hoverTicks >= ticks + 2; }));
    EXPECT_TRUE(raised(save));

    // The bar hears nothing when the mouse goes on to the owner; its timer notices.
    MoveMouse(owner, POINT{150, 150});
    EXPECT_TRUE(RunMessagesUntil([&] { return !raised(save); }));
    // KillTimer serves as a probe: it fails when no timer with this id is running.
    EXPECT_FALSE(KillTimer(bar->m_hWnd, CToolBarEx::hoverTimerId))
        << "the timer ends once the button is left";
}

TEST_F(ToolBarExTest, HoverTimerKeepsRunningWhileNoButtonIsHot)
{
    MakeBar();
    const RECT find = Button(4);
    // To the right of the last button: over the bar but on no button.
    MoveMouse(*bar, POINT{find.right + 20, find.top + 5});
    const int ticks = bar->hoverTicks;
    ASSERT_TRUE(RunMessagesUntil([&] { return bar->hoverTicks >= ticks + 2; }));
    // Success here means that the timer was still running; the call also stops it.
    EXPECT_TRUE(KillTimer(bar->m_hWnd, CToolBarEx::hoverTimerId));
}

TEST_F(ToolBarExTest, DisabledButtonIsEmbossedAndNeverRaised)
{
    MakeBar();
    bar->SetButtonStyle(0, bar->GetButtonStyle(0) | TBBS_DISABLED);
    const RECT open = Button(0);
    MoveMouse(*bar, Centre(open));
    // Painted explicitly, so the check does not depend on the mouse move causing a repaint.
    Paint();
    const POINT image{open.left + (buttonSize.cx - imageSize.cx) / 2,
                      open.top + (buttonSize.cy - imageSize.cy) / 2};
    EXPECT_EQ(Pixel(open.left, open.top), GetSysColor(COLOR_BTNFACE)) << "no raised frame";
    EXPECT_EQ(Pixel(image.x, image.y), GetSysColor(COLOR_BTNSHADOW));
    // The image covers 16 by 15 pixels from its origin, so the pixel at (16, 15) is just outside
    // it and is reached only by the copy shifted by one.
    EXPECT_EQ(Pixel(image.x + imageSize.cx, image.y + imageSize.cy), GetSysColor(COLOR_BTNHIGHLIGHT))
        << "the highlight one pixel right and down";
    EXPECT_EQ(ImageOffset(0).x, -1) << "no trace of the image's own colour";
}

TEST_F(ToolBarExTest, ImageSitsCentredOrBelowTheTopBorderWhenButtonsHaveTexts)
{
    // In a 40 by 36 button a 16 by 15 image is centred at (40 - 16) / 2 = 12 and (36 - 15) / 2 =
    // 10, rounded down. With a text it moves up to 3, and a pushed button shifts it by one both
    // ways.
    const struct {
        const char* name;
        bool text;
        bool pushed;
        POINT offset;
    } cases[] = {
        {"plain", false, false, {12, 10}},
        {"pushed", false, true, {13, 11}},
        {"text", true, false, {12, 3}},
        {"text pushed", true, true, {13, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bar for each case, so that no text or checked state carries over.
        MakeBar();
        bar->SetSizes(SIZE{40, 36}, imageSize);
        bar->MoveWindow(0, 0, 300, 42);
        if (c.text) bar->SetButtonText(0, "Open");
        if (c.pushed) bar->SetButtonStyle(0, bar->GetButtonStyle(0) | TBBS_CHECKED);
        Paint();
        const POINT offset = ImageOffset(0);
        EXPECT_EQ(offset.x, c.offset.x);
        EXPECT_EQ(offset.y, c.offset.y);
        if (!c.text) continue;
        // The text lies in the band below the image.
        const RECT open = Button(0);
        bool drawn = false;
        // For "text" these are rows 19 to 32 of the button: below the image, which ends at row 17,
        // and clear of the frame. A pixel that differs from the background at (2, 2) counts as
        // text.
        for (LONG y = open.top + offset.y + imageSize.cy + 1; y < open.bottom - 3; ++y)
            for (LONG x = open.left + 3; x < open.right - 3; ++x)
                drawn = drawn || Pixel(x, y) != Pixel(open.left + 2, open.top + 2);
        EXPECT_TRUE(drawn);
    }
}

TEST_F(ToolBarExTest, PushedButtonTakesTheHighlightWhenTheLightColourIsTheFace)
{
    // The palette belongs to the whole application, so it is kept here to be put back at the end.
    const QPalette original = QApplication::palette();
    MakeBar();
    bar->SetButtonStyle(0, bar->GetButtonStyle(0) | TBBS_CHECKED);
    Paint();
    const RECT open = Button(0);
    // The pixel at (2, 2) is inside the frame and outside the image, so it shows the pushed
    // button's background.
    EXPECT_EQ(Pixel(open.left + 2, open.top + 2), GetSysColor(COLOR_3DLIGHT));

    QPalette same = original;
    // Makes the light colour equal to the face; a pushed button filled with it would not stand out
    // from the bar.
    same.setColor(QPalette::Midlight, same.color(QPalette::Button));
    QApplication::setPalette(same);
    bar->SendMessage(WM_SYSCOLORCHANGE);
    Paint();
    EXPECT_EQ(Pixel(open.left + 2, open.top + 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The checks above are EXPECTs, so the palette is restored even when one fails.
    QApplication::setPalette(original);
}

TEST_F(ToolBarExTest, ClientAreaMovesRightInAHorizontalBarAndDownInAVerticalOne)
{
    const struct {
        DWORD alignment;
        LONG dx;
        LONG dy;
    } cases[] = {{CBRS_TOP, 4, 0}, {CBRS_BOTTOM, 4, 0}, {CBRS_ALIGN_LEFT, 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        MakeBar(c.alignment);
        // The rectangle moves as a whole and keeps its size: a top bar turns it into {14, 20, 114,
        // 50}, a left one into {10, 26, 110, 56}.
        RECT rect{10, 20, 110, 50};
        bar->SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rect));
        EXPECT_EQ(rect.left, 10 + c.dx);
        EXPECT_EQ(rect.right, 110 + c.dx);
        EXPECT_EQ(rect.top, 20 + c.dy);
        EXPECT_EQ(rect.bottom, 50 + c.dy);
        // With TRUE the message carries this structure instead of a plain RECT; its first
        // rectangle is the window's on entry and the client's on return.
        NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = RECT{0, 0, 100, 30};
        bar->SendMessage(WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        EXPECT_EQ(params.rgrc[0].left, c.dx);
        EXPECT_EQ(params.rgrc[0].top, c.dy);
    }
}

TEST_F(ToolBarExTest, NonClientStripIsErasedInTheFaceColourBesideTheClient)
{
    const COLORREF mark = RGB(0, 160, 0);
    const struct {
        DWORD alignment;
        POINT strip;  // the last pixel of the strip, in window coordinates
        POINT client; // the first client pixel beside it
    } cases[] = {{CBRS_TOP, {3, 10}, {4, 10}}, {CBRS_ALIGN_LEFT, {10, 5}, {10, 6}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        MakeBar(c.alignment);
        // Paints still waiting must be done before the marks are drawn, or they could cover them.
        RunPendingMessages();
        auto shot = [&] {
            RunPendingMessages();
            // Grabs the outer widget, so the image is in window coordinates and includes the
            // strip.
            return WindowGeometry::Outer(*WindowTable::Instance().Find(bar->m_hWnd))->grab().toImage();
        };
        auto at = [](const QImage& image, POINT p) { return image.pixelColor(p.x, p.y).rgb(); };
        const QRgb face = ToQColor(GetSysColor(COLOR_BTNFACE)).rgb();
        const QRgb marked = ToQColor(mark).rgb();
        {
            // The strip marked through a window context, the client through a client one.
            CWindowDC whole(bar.get());
            // Starts at the window's own corner, so it covers the strip, which the client context
            // below does not reach.
            whole.FillSolidRect(0, 0, 300, 40, mark);
            HDC client = bar->GetDC();
            const RECT all{0, 0, 300, 40};
            HBRUSH brush = CreateSolidBrush(mark);
            FillRect(client, &all, brush);
            DeleteObject(brush);
            bar->ReleaseDC(client);
        }
        QImage image = shot();
        // Without this check the next one would prove little, as the strip could have had the face
        // colour all along.
        EXPECT_EQ(at(image, c.strip), marked) << "the window context draws on the strip";
        // The 1 stands for the whole window in place of a region handle.
        bar->SendMessage(WM_NCPAINT, 1, 0);
        image = shot();
        EXPECT_EQ(at(image, c.strip), face);
        EXPECT_EQ(at(image, POINT{0, 0}), face);
        EXPECT_EQ(at(image, c.client), marked) << "the client is left as it was";
    }
}

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr COLORREF fillColour = RGB(200, 30, 40);

WNDPROC previous = nullptr;
std::vector<UINT> seen;
int paints = 0;

// Paints its client itself and passes everything else to the static.
LRESULT FillingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE || message == WM_SETCURSOR || message == WM_LBUTTONDOWN)
        seen.push_back(message);
    if (message == WM_PAINT) {
        ++paints;
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        HBRUSH brush = CreateSolidBrush(fillColour);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    return CallWindowProc(previous, window, message, wParam, lParam);
}

// Passes everything on, as a class that only watches the static does.
LRESULT PassingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProc(previous, window, message, wParam, lParam);
}

class SubclassedStaticTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seen.clear();
        paints = 0;
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "STATICHOST";
        RegisterClass(&wc);
        host = CreateWindowEx(0, "STATICHOST", "", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr, nullptr,
                              nullptr);
        ShowWindow(host, SW_SHOW);
    }
    void TearDown() override
    {
        DestroyWindow(host);
        RunPendingMessages();
    }
    HWND Static(const char* text, int y)
    {
        return CreateWindowEx(0, "STATIC", text, WS_CHILD | WS_VISIBLE, 10, y, 120, 30, host, nullptr,
                              nullptr, nullptr);
    }
    static void Subclass(HWND window, WNDPROC proc)
    {
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    }
    static QImage Shown(HWND window)
    {
        // In one format: Qt picks the grab's format from the widget's background at the time.
        return WindowTable::Instance().Find(window)->widget->grab().toImage().convertToFormat(
            QImage::Format_ARGB32);
    }
    static COLORREF At(const QImage& image, int x, int y) { return ToCOLORREF(image.pixelColor(x, y)); }
    static bool OneColour(const QImage& image, COLORREF colour)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) != colour) return false;
        return true;
    }
    HWND host = nullptr;
};

TEST_F(SubclassedStaticTest, SubclassedStaticIsPaintedByItsProcedureAndGetsTheMouse)
{
    const HWND label = Static("Hello", 10);
    Subclass(label, FillingProc);
    const QImage first = Shown(label);
    EXPECT_TRUE(OneColour(first, fillColour));
    EXPECT_EQ(paints, 1);

    // Drawing outside WM_PAINT shows at once, without a new paint.
    HDC dc = GetDC(label);
    RECT corner{0, 0, 5, 5};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(dc, &corner, green);
    DeleteObject(green);
    ReleaseDC(label, dc);
    const QImage drawn = Shown(label);
    EXPECT_EQ(At(drawn, 2, 2), RGB(0, 255, 0));
    EXPECT_EQ(At(drawn, 60, 20), fillColour);
    EXPECT_EQ(paints, 1);

    // New text asks for a paint, as does an invalidation.
    SetWindowText(label, "Other");
    EXPECT_TRUE(OneColour(Shown(label), fillColour));
    EXPECT_EQ(paints, 2);

    // Without SS_NOTIFY the mouse still reaches the procedure that took the window over.
    SimulateMouse(label, WM_MOUSEMOVE, POINT{5, 5});
    SimulateMouse(label, WM_LBUTTONDOWN, POINT{5, 5});
    RunPendingMessages();
    EXPECT_EQ(seen, (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE, WM_SETCURSOR, WM_LBUTTONDOWN}));
}

TEST_F(SubclassedStaticTest, StaticsThatLeavePaintingToTheClassShowTheirText)
{
    const HWND plain = Static("Hello", 10);
    const HWND passing = Static("Hello", 50);
    const QImage text = Shown(plain);
    // The text leaves ink on the background.
    EXPECT_FALSE(OneColour(text, At(text, text.width() - 1, text.height() - 1)));
    Subclass(passing, PassingProc);
    EXPECT_EQ(Shown(passing), text);
    // Putting the procedure back leaves the label as it was.
    SetWindowLongPtr(passing, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    EXPECT_EQ(Shown(passing), text);
}
} // namespace

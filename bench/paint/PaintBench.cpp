// Paints a full-screen grid of 60 rows and 100 owner-drawn columns through the window layer, then scrolls
// it by one column, and prints the milliseconds of each (the best of several rounds).
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {
constexpr int width = 1920;
constexpr int height = 1080;
constexpr int rows = 60;
constexpr int columns = 100;
constexpr int columnWidth = width / columns;
constexpr int rowHeight = height / rows;
int firstColumn = 0;

// One cell as a grid's owner draw makes it: an opaque text fill, the label, and its two grid lines.
void DrawCell(HDC dc, int row, int column, HPEN pen)
{
    const int x = column * columnWidth;
    const int y = row * rowHeight;
    const RECT cell{x, y, x + columnWidth, y + rowHeight};
    const int day = column + firstColumn;
    SetBkColor(dc, (day % 7) >= 5 ? RGB(230, 230, 230) : RGB(255, 255, 255));
    const std::string label = std::to_string((day + row) % 100);
    ExtTextOut(dc, x + 2, y + 2, ETO_OPAQUE | ETO_CLIPPED, &cell, label.c_str(),
               static_cast<UINT>(label.size()), nullptr);
    SelectObject(dc, pen);
    MoveToEx(dc, cell.right - 1, cell.top, nullptr);
    LineTo(dc, cell.right - 1, cell.bottom);
    MoveToEx(dc, cell.left, cell.bottom - 1, nullptr);
    LineTo(dc, cell.right, cell.bottom - 1);
}

LRESULT GridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
    static HPEN pen = CreatePen(PS_SOLID, 0, RGB(192, 192, 192));
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const RECT& area = paint.rcPaint;
    for (int row = area.top / rowHeight; row < rows && row * rowHeight < area.bottom; ++row)
        for (int column = area.left / columnWidth; column < columns && column * columnWidth < area.right; ++column)
            DrawCell(dc, row, column, pen);
    EndPaint(window, &paint);
    return 0;
}

template <class Step> double BestMilliseconds(Step&& step)
{
    double best = 1e9;
    for (int round = 0; round < 10; ++round) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    WNDCLASS wc{};
    wc.lpfnWndProc = GridProc;
    wc.lpszClassName = "BENCHGRID";
    RegisterClass(&wc);
    HWND window = CreateWindowEx(0, "BENCHGRID", "", WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr,
                                 nullptr);
    UpdateWindow(window);
    RunPendingMessages();
    const double full = BestMilliseconds([&] {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    });
    const double scroll = BestMilliseconds([&] {
        ++firstColumn;
        ScrollWindow(window, -columnWidth, 0, nullptr, nullptr);
        UpdateWindow(window);
    });
    std::printf("full repaint %.2f ms, one-column scroll %.2f ms\n", full, scroll);
    DestroyWindow(window);
    return 0;
}

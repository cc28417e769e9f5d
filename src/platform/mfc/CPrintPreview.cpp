/*
 * Shows a view's pages in a separate window by running the view's own printing steps on a context
 * that draws into an image. Open swaps the printer's context for that one, makes the window and
 * its buttons and then begins the run. Button commands change the page or the zoom and invalidate
 * the window, and Paint has the view draw the current page again. Destroying the window leads to
 * PostNcDestroy, which ends the run and deletes the object, so no member may be touched after
 * DestroyWindow.
 */
#include "platform/mfc/CPrintPreview.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Printing.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr char previewClass[] = "OribastPrintPreview";
constexpr int bandHeight = 32;
constexpr int margin = 8;

struct Button {
    UINT id;
    const char* text;
};
constexpr Button buttons[] = {
    {CPrintPreview::idPrint, "&Print..."},     {CPrintPreview::idNext, "&Next Page"},
    {CPrintPreview::idPrevious, "Pre&v Page"}, {CPrintPreview::idZoomIn, "Zoom &In"},
    {CPrintPreview::idZoomOut, "Zoom &Out"},   {CPrintPreview::idClose, "&Close"}};
} // namespace

CPrintPreview::CPrintPreview(CView* view, std::unique_ptr<CPrintInfo> info)
    : m_pView(view), m_hViewWnd(view ? view->GetSafeHwnd() : nullptr), m_pInfo(std::move(info))
{
    // Ownership of the printer's context moves into m_dc; the handle in the print data is cleared
    // so that two owners do not hold it.
    m_dc.Attach(m_pInfo->m_pPD->m_pd.hDC);
    m_pInfo->m_pPD->m_pd.hDC = nullptr;
}

CPrintPreview::~CPrintPreview()
{
    End();
}

BOOL CPrintPreview::Open()
{
    // A context that draws pages into images in place of the printer's own.
    DEVMODE* mode = m_pInfo->m_pPD->GetDevMode();
    // Scale reads the paper height from m_dc, so the printer's context must stay attached until
    // this call is done. No window exists yet, so a client height of 720 is assumed.
    HDC preview = CreatePreviewDC(mode, Scale());
    if (mode) GlobalUnlock(m_pInfo->m_pPD->m_pd.hDevMode);
    m_dc.DeleteDC();
    m_dc.Attach(preview);
    m_dc.m_bPrinting = TRUE;
    WNDCLASS wc{};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.lpszClassName = previewClass;
    AfxRegisterClass(&wc);
    RECT frame{0, 0, 640, 720};
    if (m_hViewWnd) ::GetWindowRect(m_hViewWnd, &frame);
    if (!CreateEx(0, previewClass, "Print Preview", WS_OVERLAPPED | WS_CAPTION, frame.left, frame.top,
                  std::max(480, static_cast<int>(frame.right - frame.left)),
                  std::max(480, static_cast<int>(frame.bottom - frame.top)), m_hViewWnd, nullptr)) {
        return FALSE;
    }
    for (const Button& button : buttons)
        ::CreateWindowEx(0, "BUTTON", button.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 80, 24,
                         m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(button.id)), nullptr, nullptr);
    // The view can set its page range in this call, so the first page and the button states are
    // worked out after it.
    m_pView->OnBeginPrinting(&m_dc, m_pInfo.get());
    m_dc.StartDoc("Print Preview");
    m_pInfo->m_nCurPage = std::max<UINT>(1, m_pInfo->GetMinPage());
    Layout();
    UpdateButtons();
    ShowWindow(SW_SHOW);
    Invalidate(TRUE);
    return TRUE;
}

void CPrintPreview::BringToTop()
{
    ShowWindow(SW_SHOW);
    SetFocus();
}

UINT CPrintPreview::GetCurrentPage() const
{
    return m_pInfo->m_nCurPage;
}

void CPrintPreview::GoToPage(UINT page)
{
    const UINT last = m_pInfo->GetMaxPage();
    // With pages 1 to 4, a request for 0 gives 1 and a request for 9 gives 4. Next on the last
    // page thus comes back to the current page and returns without a repaint.
    page = std::clamp(page, std::max<UINT>(1, m_pInfo->GetMinPage()), std::max<UINT>(1, last));
    if (page == m_pInfo->m_nCurPage) return;
    m_pInfo->m_nCurPage = page;
    UpdateButtons();
    Invalidate(TRUE);
}

void CPrintPreview::SetZoom(int zoom)
{
    zoom = std::clamp(zoom, 0, 2);
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    UpdateButtons();
    Invalidate(TRUE);
}

double CPrintPreview::Scale() const
{
    const double paperHeight = m_dc.GetSafeHdc() ? std::max(1, m_dc.GetDeviceCaps(PHYSICALHEIGHT)) : 7016.0;
    RECT client{0, 0, 640, 720};
    if (m_hWnd) ::GetClientRect(m_hWnd, &client);
    // The floor of 16 keeps the scale positive in a very low window. A client height of 720 and a
    // paper height of 7016 give 672 / 7016, about 0.096; zoom 2 makes that about 0.383.
    const double fit =
        std::max(16.0, static_cast<double>(client.bottom - bandHeight - 2 * margin)) / paperHeight;
    return fit * std::pow(2.0, m_zoom);
}

void CPrintPreview::Layout()
{
    int x = margin;
    for (const Button& button : buttons) {
        // A WM_SIZE can arrive before Open has made the buttons, so a missing one is passed over.
        if (HWND item = ::GetDlgItem(m_hWnd, static_cast<int>(button.id)))
            ::MoveWindow(item, x, 4, 80, 24, TRUE);
        x += 84;
    }
}

void CPrintPreview::UpdateButtons()
{
    const UINT page = m_pInfo->m_nCurPage;
    const UINT last = m_pInfo->GetMaxPage();
    ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(idNext)), page < last);
    ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(idPrevious)),
                   page > std::max<UINT>(1, m_pInfo->GetMinPage()));
    ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(idZoomIn)), m_zoom < 2);
    ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(idZoomOut)), m_zoom > 0);
}

void CPrintPreview::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_3DSHADOW));
    // The view draws the page as it would print it; the context is left as it was for the next time.
    SetPreviewScale(m_dc, Scale());
    m_dc.SaveDC();
    m_pView->OnPrepareDC(&m_dc, m_pInfo.get());
    if (m_dc.StartPage() > 0) {
        // OnPrepareDC may have changed the mapping, so the page's size in device pixels is
        // converted to logical units after it and before OnPrint uses the rectangle.
        m_pInfo->m_rectDraw = RECT{0, 0, m_dc.GetDeviceCaps(HORZRES), m_dc.GetDeviceCaps(VERTRES)};
        m_dc.DPtoLP(&m_pInfo->m_rectDraw);
        m_pView->OnPrint(&m_dc, m_pInfo.get());
        m_dc.EndPage();
        // Counts draws, not pages: a repaint of the same page adds one, and turning the page does
        // not reset it.
        ++m_pagesDrawn;
    }
    m_dc.RestoreDC(-1);
    DrawPreviewPage(dc, margin, bandHeight + margin, m_dc);
    ::EndPaint(m_hWnd, &paint);
}

LRESULT CPrintPreview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself, so erasing first would just add flicker.
        return 1;
    case WM_SIZE:
        Layout();
        // The scale follows the client height, so a new size changes the whole picture.
        Invalidate(TRUE);
        break;
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case idNext:
            GoToPage(m_pInfo->m_nCurPage + 1);
            return 0;
        case idPrevious:
            GoToPage(m_pInfo->m_nCurPage > 1 ? m_pInfo->m_nCurPage - 1 : 1);
            return 0;
        case idZoomIn:
            SetZoom(m_zoom + 1);
            return 0;
        case idZoomOut:
            SetZoom(m_zoom - 1);
            return 0;
        case idClose:
            DestroyWindow();
            return 0;
        case idPrint: {
            // The preview closes and the view's own Print command runs, as from the menu.
            const HWND view = m_hViewWnd;
            // This deletes the object, which is why the view's handle was copied to a local first.
            DestroyWindow();
            if (::IsWindow(view)) ::SendMessage(view, WM_COMMAND, ID_FILE_PRINT, 0);
            return 0;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CPrintPreview::End()
{
    // Closing the window runs this from PostNcDestroy and then again from the destructor; the flag
    // lets the run end once.
    if (m_ended) return;
    m_ended = true;
    // The view may have gone before its preview.
    const bool viewAlive = m_hViewWnd && CWnd::FromHandlePermanent(m_hViewWnd) == m_pView;
    m_dc.EndDoc();
    if (viewAlive) {
        // The view's pointer is followed only if its handle still maps to the same object.
        // Clearing m_pPreview keeps the view from holding a pointer to a deleted preview.
        m_pView->OnEndPrinting(&m_dc, m_pInfo.get());
        m_pView->m_pPreview = nullptr;
    }
}

void CPrintPreview::PostNcDestroy()
{
    End();
    delete this;
}

/*
 * Paints the tool bar's buttons itself while flat_ is set and otherwise hands painting to
 * CToolBar. A paint obtains an image list, then draws each button from its style and the cursor
 * position, letting ToolBarCustomDraw step in before and after. Mouse moves and a timer keep hot_
 * up to date and invalidate the buttons affected, so hover changes reach the screen through the
 * next paint. The colours are cached and read again when the system colours change.
 */
#include "app/CToolBarEx.h"

#include "app/ToolBarCustomDraw.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"

#include <QImage>
#include <QPainter>

#include <cstring>

IMPLEMENT_DYNAMIC(CToolBarEx, CToolBar)

// clang-format off
BEGIN_MESSAGE_MAP(CToolBarEx, CToolBar)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(WM_TIMER, OnTimer)
    ON_WM_CREATE()
    ON_MESSAGE(TB_SETBUTTONSIZE, OnSetButtonSize)
    ON_MESSAGE(TB_SETBITMAPSIZE, OnSetBitmapSize)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// A three-dimensional frame one pixel wide: top and left in one colour, bottom and right in the other.
void Frame(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left strips stop one pixel short, so the top right and bottom left corners take
    // the second colour.
    const RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
    const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
    const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
    const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
    HBRUSH first = CreateSolidBrush(topLeft);
    HBRUSH second = CreateSolidBrush(bottomRight);
    FillRect(dc, &top, first);
    FillRect(dc, &left, first);
    FillRect(dc, &bottom, second);
    FillRect(dc, &right, second);
    DeleteObject(first);
    DeleteObject(second);
}

void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The result has full alpha, which lets DrawDisabledImage compare it directly with pixels it has
// forced to opaque.
QRgb Opaque(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The mask's shape in one colour.
QImage Tinted(const QImage& mask, COLORREF colour)
{
    QImage result(mask.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(ToQColor(colour));
    QPainter painter(&result);
    // DestinationIn keeps the solid fill only where the mask has alpha, so a mask value of 0
    // leaves the pixel transparent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    return result;
}
} // namespace

CToolBarEx::CToolBarEx()
{
    ReadColours();
    CreateTextFont();
    UpdateImageOffsets();
}

CToolBarEx::~CToolBarEx() = default;

void CToolBarEx::ReadColours()
{
    face_ = GetSysColor(COLOR_BTNFACE);
    highlight_ = GetSysColor(COLOR_BTNHIGHLIGHT);
    shadow_ = GetSysColor(COLOR_BTNSHADOW);
    light_ = GetSysColor(COLOR_3DLIGHT);
    // Where the two system colours coincide, a pushed button would have the same background as the
    // others, so the highlight colour takes over.
    if (light_ == face_) light_ = highlight_;
}

void CToolBarEx::CreateTextFont()
{
    LOGFONT logical{};
    HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
    if (!gui || !GetObject(gui, sizeof logical, &logical)) {
        logical = LOGFONT{};
        GetObject(GetStockObject(SYSTEM_FONT), sizeof logical, &logical);
        logical.lfWeight = FW_NORMAL;
        std::strcpy(logical.lfFaceName, "MS Sans Serif");
    }
    // The height is replaced whichever font was found. A width of 0 leaves the font mapper to
    // choose one that suits the height.
    logical.lfHeight = 6;
    logical.lfWidth = 0;
    textFont_.CreateFontIndirect(&logical);
}

void CToolBarEx::UpdateImageOffsets()
{
    // Centres the image in the button: a button 24 wide with an image 16 wide gives 4. With texts
    // the image moves up to the top border, leaving the space below it for the text.
    imageOffsetX_ = (m_sizeButton.cx - m_sizeImage.cx) / 2;
    imageOffsetY_ = HasButtonTexts() ? m_cyTopBorder : (m_sizeButton.cy - m_sizeImage.cy) / 2;
}

void CToolBarEx::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler)
{
    if (!flat_) {
        CToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
        return;
    }
    // The styles are recorded before the base class runs the update handlers, as that call may
    // change them. Comparing afterwards finds the buttons to repaint, and the second bound in that
    // loop covers a button count that grew meanwhile.
    styles_.assign(static_cast<size_t>(GetCount()), 0);
    for (int i = 0; i < GetCount(); ++i)
        styles_[static_cast<size_t>(i)] = GetButtonStyle(i);
    CToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
    for (int i = 0; i < GetCount() && i < static_cast<int>(styles_.size()); ++i) {
        if (GetButtonStyle(i) == styles_[static_cast<size_t>(i)]) continue;
        RECT rect;
        GetItemRect(i, &rect);
        InvalidateRect(&rect, TRUE);
    }
}

LRESULT CToolBarEx::OnCreate(CREATESTRUCT* create)
{
    const LRESULT result = Default();
    // A result of -1 means creation failed, so no parent is recorded.
    if (result != -1 && create) parentAtCreation_ = create->hwndParent;
    return result;
}

LRESULT CToolBarEx::OnSetButtonSize(WPARAM wParam, LPARAM lParam)
{
    const LRESULT done = CToolBar::OnSetButtonSize(wParam, lParam);
    if (done && flat_) UpdateImageOffsets();
    return done;
}

LRESULT CToolBarEx::OnSetBitmapSize(WPARAM wParam, LPARAM lParam)
{
    const LRESULT done = CToolBar::OnSetBitmapSize(wParam, lParam);
    if (done && flat_) UpdateImageOffsets();
    return done;
}

LRESULT CToolBarEx::OnSysColorChange(WPARAM, LPARAM)
{
    // The colours must be read before the repaint, which uses only the cached values.
    ReadColours();
    Invalidate();
    return Default();
}

bool CToolBarEx::EnsureImageList()
{
    // A list that belongs to the control is only borrowed. The flag is set just for a list created
    // below, and OnPaint destroys the list only when it is set.
    paintImages_ = reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETIMAGELIST));
    imageListMadeHere_ = 0;
    if (paintImages_) return true;
    if (!m_hbmImageWell) return false;
    // Adding with a mask colour leaves the bar's own bitmap as it is, so the list takes it directly.
    paintImages_ = ImageList_Create(m_sizeImage.cx, m_sizeImage.cy, ILC_MASK | ILC_COLOR24, 0, 1);
    if (!paintImages_) return false;
    ImageList_SetBkColor(paintImages_, face_);
    // Pixels in the face colour become the transparent part of each image.
    ImageList_AddMasked(paintImages_, m_hbmImageWell, face_);
    imageListMadeHere_ = 1;
    return true;
}

void CToolBarEx::OnPaint()
{
    if (!flat_) {
        CToolBar::OnPaint();
        return;
    }
    if (!GetUpdateRect(m_hWnd, nullptr, FALSE)) {
        Default();
        return;
    }
    // This has to come before BeginPaint, which validates the update region. The base class can
    // then still do the whole paint when no list is available.
    if (!EnsureImageList()) {
        CToolBar::OnPaint();
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    HGDIOBJ oldFont = textFont_.m_hObject ? SelectObject(dc, textFont_.m_hObject) : nullptr;
    RECT client;
    GetClientRect(&client);
    ToolBarCustomDraw customDraw(dc, *this);
    customDraw.PrePaint(client);
    if (HasButtonTexts()) UpdateImageOffsets();
    const bool horizontal = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    for (int i = 0; i < GetCount(); ++i) {
        const UINT style = GetButtonStyle(i);
        if (style & TBBS_HIDDEN) continue;
        RECT rect;
        GetItemRect(i, &rect);
        // The wrap bit is masked out so that a wrapped separator is still recognised. In a
        // floating bar such a separator marks a row break and gets no line.
        if ((style & ~TBBS_WRAPPED) == TBBS_SEPARATOR) {
            if (!((style & TBBS_WRAPPED) && (m_dwStyle & CBRS_FLOATING))) DrawSeparator(dc, rect, horizontal);
            continue;
        }
        RECT overlap;
        if (IntersectRect(&overlap, &rect, &paint.rcPaint)) DrawFlatButton(dc, customDraw, i, rect, cursor);
    }
    // The old font goes back before the device context is released, so textFont_ is not left
    // selected in it.
    if (oldFont) SelectObject(dc, oldFont);
    customDraw.PostPaint();
    if (imageListMadeHere_) ImageList_Destroy(paintImages_);
    paintImages_ = nullptr;
    imageListMadeHere_ = 0;
    EndPaint(m_hWnd, &paint);
}

void CToolBarEx::DrawFlatButton(HDC dc, ToolBarCustomDraw& customDraw, int index, const RECT& rect,
                                POINT cursor)
{
    UINT id = 0, style = 0;
    int image = 0;
    GetButtonInfo(index, id, style, image);
    const bool pushed = (style & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    const bool enabled = !(style & TBBS_DISABLED);
    const bool hot = PtInRect(&rect, cursor) != 0;
    // A pushed button shows the lighter background only while the cursor is elsewhere; under the
    // cursor it takes the face colour.
    const COLORREF background = pushed && !hot ? light_ : face_;
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, background);
    // Centring uses this button's actual width, which can differ from the common button size.
    imageOffsetX_ = (rect.right - rect.left - m_sizeImage.cx) / 2;

    // A true result means the button needs no drawing here. ItemPostPaint is still called in
    // either case.
    if (!customDraw.ItemPrePaint(rect, id, enabled, pushed)) {
        Fill(dc, rect, background);
        if (pushed) {
            Frame(dc, rect, shadow_, highlight_);
            // Clears the ring inside the pushed frame to the face colour, setting the frame off
            // from the lighter middle.
            if (!hot)
                Frame(dc, RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, face_, face_);
        } else if (enabled) {
            if (hot)
                Frame(dc, rect, highlight_, shadow_);
            else
                Frame(dc, rect, face_, face_);
        }
        // Image and text of a pushed button move one pixel right and down together, so it looks
        // pressed in.
        const int shift = pushed ? 1 : 0;
        if (image >= 0)
            ImageList_Draw(paintImages_, image, dc, rect.left + imageOffsetX_ + shift,
                           rect.top + imageOffsetY_ + shift, ILD_TRANSPARENT);
        const std::string text = GetButtonText(index);
        if (!text.empty()) {
            RECT area{rect.left + 3 + shift, rect.top + imageOffsetY_ + m_sizeImage.cy + 1 + shift,
                      rect.right - 3 + shift, rect.bottom - 3 + shift};
            DrawText(dc, text.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_NOCLIP);
        }
        // This must come last, since it builds the embossed shape from the image and text pixels
        // already on the surface.
        if (!enabled) DrawDisabledImage(dc, rect);
    }
    customDraw.ItemPostPaint();
}

void CToolBarEx::DrawSeparator(HDC dc, const RECT& rect, bool horizontal) const
{
    // A wide separator holds a control placed over it.
    if (rect.right - rect.left > 8) return;
    // In a horizontal bar a separator from 40 to 48 gets a line from 43 to 45. In a vertical bar
    // the line lies just below the item and spans one button width to the left of it.
    RECT line;
    if (horizontal) {
        const LONG middle = (rect.left + rect.right) / 2;
        line = RECT{middle - 1, rect.top, middle + 1, rect.bottom};
    } else {
        line = RECT{rect.left - m_sizeButton.cx, rect.bottom, rect.left, rect.bottom + 2};
    }
    Frame(dc, line, shadow_, highlight_);
}

void CToolBarEx::DrawDisabledImage(HDC dc, const RECT& rect) const
{
    QPoint origin;
    const QImage* surface = dc->Surface(&origin);
    if (!surface) return;
    // The rectangle is moved into the surface's coordinates and clipped to it, so the copy reads
    // only existing pixels.
    const QRect area = dc->DeviceRect(ToQRect(rect)).translated(origin) & surface->rect();
    if (area.isEmpty()) return;
    // What is drawn so far, as a mask: the face and highlight colours are background, the rest the shape.
    const QImage drawn = surface->copy(area).convertToFormat(QImage::Format_ARGB32);
    const QRgb face = Opaque(face_);
    const QRgb highlight = Opaque(highlight_);
    QImage mask(drawn.size(), QImage::Format_Alpha8);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            // Alpha is forced to opaque so that only the colour decides whether a pixel is
            // background.
            const QRgb pixel = drawn.pixel(x, y) | 0xFF000000;
            mask.setPixelColor(x, y, QColor(0, 0, 0, pixel == face || pixel == highlight ? 0 : 255));
        }
    Fill(dc, rect, face_);
    const QImage light = Tinted(mask, highlight_);
    const QImage dark = Tinted(mask, shadow_);
    const QPoint at(rect.left, rect.top);
    dc->Paint([&](QPainter& painter) {
        // The light copy goes down first, one pixel right and down. The dark copy then covers all
        // but its edge, which gives the embossed look.
        painter.drawImage(at + QPoint(1, 1), light);
        painter.drawImage(at, dark);
    });
}

LRESULT CToolBarEx::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (flat_) {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const int oldHot = hot_;
        hot_ = -1;
        for (int i = 0; i < GetCount(); ++i) {
            const UINT style = GetButtonStyle(i);
            if ((style & TBBS_SEPARATOR) || (style & TBBS_DISABLED)) continue;
            RECT rect;
            GetItemRect(i, &rect);
            if (PtInRect(&rect, point)) {
                hot_ = i;
                // Both the button entered and the one left are invalidated, as each changes its
                // frame. Moving within the same button repaints nothing.
                if (i != oldHot) InvalidateRect(&rect, FALSE);
            } else if (i == oldHot) {
                InvalidateRect(&rect, FALSE);
            }
        }
        // Every move restarts the timer, so it first fires 250 ms after the last move over the
        // bar.
        if (hoverTimer_) KillTimer(hoverTimer_);
        hoverTimer_ = SetTimer(hoverTimerId, hoverTimerElapse);
    }
    return CToolBar::OnMouseMove(wParam, lParam);
}

LRESULT CToolBarEx::OnTimer(WPARAM wParam, LPARAM)
{
    if (!flat_ || !hoverTimer_ || wParam != hoverTimer_ || hot_ < 0) return Default();
    POINT cursor{};
    GetCursorPos(&cursor);
    RECT window;
    GetWindowRect(&window);
    // Both values are in screen coordinates. While the cursor is inside the window the timer keeps
    // running, so a later exit is still noticed even though the bar gets no mouse move for it.
    if (PtInRect(&window, cursor)) return 0;
    RECT rect;
    GetItemRect(hot_, &rect);
    InvalidateRect(&rect, FALSE);
    hot_ = -1;
    KillTimer(hoverTimer_);
    hoverTimer_ = 0;
    return 0;
}

LRESULT CToolBarEx::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    // The default calculation fills in the client rectangle first. It is then shifted without
    // changing its size, by 4 to the right or 6 down. With wParam set, that rectangle is the first
    // entry of NCCALCSIZE_PARAMS.
    const LRESULT result = Default();
    if (!flat_ || !lParam) return result;
    RECT* client =
        wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    if (m_dwStyle & CBRS_ORIENT_HORZ)
        OffsetRect(client, 4, 0);
    else
        OffsetRect(client, 0, 6);
    return result;
}

LRESULT CToolBarEx::OnNcPaint(WPARAM, LPARAM)
{
    if (!flat_) return Default();
    EraseNonClient();
    return 0;
}

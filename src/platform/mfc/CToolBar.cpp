/*
 * Keeps a row of buttons and separators, paints them from one strip of images and sends a command
 * to the owner when a button is clicked. LoadToolBar sets sizes, buttons and picture from a
 * template, and GetItemRect derives each position for painting, hit testing and layout. A press is
 * held in pressed_ with the mouse captured until release or loss of capture, while hot_ follows
 * the pointer for the highlight, the tip and the frame's message. Button state lives in the style
 * bits, which both the mouse handlers and the command update pass change through SetButtonStyle.
 */
#include "platform/mfc/CToolBar.h"

#include "platform/mfc/BarSlotInfo.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/ToolBarTemplate.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/StringTable.h"
#include "platform/win/windows/WindowTable.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

// clang-format off
BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_PAINT()
    ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDown)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
    ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
    ON_MESSAGE(TB_SETBUTTONSIZE, OnSetButtonSize)
    ON_MESSAGE(TB_SETBITMAPSIZE, OnSetBitmapSize)
    ON_MESSAGE(TB_SETIMAGELIST, OnSetImageList)
    ON_MESSAGE(TB_GETIMAGELIST, OnGetImageList)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// In pixels; SetButtons stores it in the separator's image field.
constexpr int defaultSeparatorWidth = 8;

// The button state a tool-bar item's update handler sets.
class CToolCmdUI : public CCmdUI
{
public:
    explicit CToolCmdUI(CToolBar& bar) : bar_(bar) {}
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        const UINT style = bar_.GetButtonStyle(static_cast<int>(m_nIndex));
        bar_.SetButtonStyle(static_cast<int>(m_nIndex), on ? style & ~TBBS_DISABLED : style | TBBS_DISABLED);
    }
    void SetCheck(int check) override
    {
        // Both marks are cleared first, so going from 2 to 1 does not leave the button checked and
        // indeterminate at once.
        UINT style = bar_.GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (check == 1) style |= TBBS_CHECKED;
        if (check == 2) style |= TBBS_INDETERMINATE;
        // The checkbox bit is added even for a check of 0. From then on a click on the button
        // toggles its check mark in OnLButtonUp.
        bar_.SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetRadio(BOOL on) override { SetCheck(on ? 1 : 0); }
    void SetText(LPCSTR) override {}

private:
    CToolBar& bar_;
};

// The width is in the low word and the height in the high word, both unsigned, unlike the signed
// mouse coordinates below.
SIZE SizeOf(LPARAM lParam)
{
    return SIZE{LOWORD(static_cast<ULONG_PTR>(lParam)), HIWORD(static_cast<ULONG_PTR>(lParam))};
}

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The tip is what follows the first newline of the id's string: "Open a file\nOpen" gives "Open".
// A string without a newline gives no tip.
std::string TipOf(UINT id)
{
    const std::string text = LoadStringText(id);
    const size_t newline = text.find('\n');
    return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}
} // namespace

CToolBar::CToolBar()
{
    m_cyTopBorder = 3;
    m_cyBottomBorder = 3;
}

CToolBar::~CToolBar()
{
    // The picture belongs to the bar. The image list set by message is not released here and stays
    // with whoever supplied it.
    if (m_hbmImageWell) DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateBar(parent, style, id);
}

BOOL CToolBar::LoadToolBar(UINT id)
{
    const ToolBarTemplate* resource = FindToolBarTemplate(static_cast<int>(id));
    if (!resource) return FALSE;
    // A button is 7 pixels larger than its image each way, so an image of 16 by 15 gives a button
    // of 23 by 22.
    SetSizes(SIZE{resource->imageWidth + 7, resource->imageHeight + 7},
             SIZE{resource->imageWidth, resource->imageHeight});
    if (!SetButtons(resource->items.data(), static_cast<int>(resource->items.size()))) return FALSE;
    return LoadBitmap(id);
}

BOOL CToolBar::LoadBitmap(UINT id)
{
    HBITMAP bitmap = ::LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(static_cast<int>(id)));
    // The new picture is loaded before the old one is deleted, so a failed load leaves the bar as
    // it was.
    if (!bitmap) return FALSE;
    if (m_hbmImageWell) DeleteObject(m_hbmImageWell);
    m_hbmImageWell = bitmap;
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    buttons_.clear();
    int image = 0;
    for (int i = 0; ids && i < count; ++i) {
        // A separator takes no image from the strip, so the counter advances for buttons alone: a
        // button, a separator and a button get image 0, width 8 and image 1.
        if (ids[i] == ID_SEPARATOR)
            buttons_.push_back(Button{ID_SEPARATOR, TBBS_SEPARATOR, defaultSeparatorWidth});
        else
            buttons_.push_back(Button{ids[i], TBBS_BUTTON, image++});
    }
    Invalidate();
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    // Without a window no message can be delivered, so the sizes are stored directly. Afterwards
    // they go through the size messages, whose handlers also repaint.
    if (!m_hWnd) {
        m_sizeButton = button;
        m_sizeImage = image;
        return;
    }
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(static_cast<WORD>(image.cx), static_cast<WORD>(image.cy)));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(static_cast<WORD>(button.cx), static_cast<WORD>(button.cy)));
}

LRESULT CToolBar::OnSetButtonSize(WPARAM, LPARAM lParam)
{
    m_sizeButton = SizeOf(lParam);
    Invalidate();
    return TRUE;
}

LRESULT CToolBar::OnSetBitmapSize(WPARAM, LPARAM lParam)
{
    m_sizeImage = SizeOf(lParam);
    Invalidate();
    return TRUE;
}

LRESULT CToolBar::OnSetImageList(WPARAM, LPARAM lParam)
{
    HIMAGELIST previous = imageList_;
    // The previous list is handed back so that the sender can restore or release it.
    imageList_ = reinterpret_cast<HIMAGELIST>(lParam);
    Invalidate();
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT CToolBar::OnGetImageList(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(imageList_);
}

BOOL CToolBar::SetButtonText(int index, LPCSTR text)
{
    if (index < 0 || index >= GetCount()) return FALSE;
    texts_[index] = text ? text : "";
    InvalidateButton(index);
    return TRUE;
}

std::string CToolBar::GetButtonText(int index) const
{
    const auto found = texts_.find(index);
    return found == texts_.end() ? std::string() : found->second;
}

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? buttons_[static_cast<size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (buttons_[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

void CToolBar::GetItemRect(int index, RECT* rect) const
{
    if (!rect) return;
    LONG left = m_cxLeftBorder;
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = buttons_[static_cast<size_t>(i)];
        // A separator's image field is its width in pixels, not an image index. With no left
        // border and buttons of 23, a button, a separator of 8 and a button put the last one at 31
        // to 54.
        LONG width = (button.style & TBBS_SEPARATOR) ? button.image : m_sizeButton.cx;
        // A hidden item keeps its index but takes no room, so those after it close up.
        if (button.style & TBBS_HIDDEN) width = 0;
        if (i == index) {
            *rect = RECT{left, m_cyTopBorder, left + width, m_cyTopBorder + m_sizeButton.cy};
            return;
        }
        left += width;
    }
    *rect = RECT{0, 0, 0, 0};
}

UINT CToolBar::GetButtonStyle(int index) const
{
    return index >= 0 && index < GetCount() ? buttons_[static_cast<size_t>(index)].style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount()) return;
    Button& button = buttons_[static_cast<size_t>(index)];
    if (button.style == style) return;
    const bool wasSeparator = button.style & TBBS_SEPARATOR;
    button.style = style;
    // Becoming or ceasing to be a separator changes the item's width and moves all that follow, so
    // the whole bar is repainted; otherwise its own rectangle is enough.
    if (wasSeparator != static_cast<bool>(style & TBBS_SEPARATOR))
        Invalidate();
    else
        InvalidateButton(index);
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const
{
    ReadBarSlotInfo(buttons_, index, id, style, image, &Button::image);
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image)
{
    if (index < 0 || index >= GetCount()) return;
    // Style and image go together: with the separator style, the image value is read as a width.
    buttons_[static_cast<size_t>(index)] = Button{id, style, image};
    Invalidate();
}

// The right and bottom edges are exclusive, so neighbours do not overlap and a hidden item, with
// its width of 0, cannot be hit. A separator answers -1, like empty space.
int CToolBar::HitTest(POINT point) const
{
    for (int i = 0; i < GetCount(); ++i) {
        RECT rect;
        GetItemRect(i, &rect);
        if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom)
            return (buttons_[static_cast<size_t>(i)].style & TBBS_SEPARATOR) ? -1 : i;
    }
    return -1;
}

SIZE CToolBar::CalcFixedLayout(BOOL, BOOL)
{
    RECT last{0, 0, 0, 0};
    // The last item's right edge is the length of the whole row; an empty bar is as wide as its
    // right border.
    if (GetCount() > 0) GetItemRect(GetCount() - 1, &last);
    return SIZE{last.right + m_cxRightBorder, m_sizeButton.cy + m_cyTopBorder + m_cyBottomBorder};
}

void CToolBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler)
{
    CToolCmdUI state(*this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = buttons_[static_cast<size_t>(i)];
        if (button.style & TBBS_SEPARATOR) continue;
        // CToolCmdUI finds its button by this index, so it must be set before DoUpdate.
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = button.id;
        state.DoUpdate(target, disableIfNoHandler);
    }
}

void CToolBar::InvalidateButton(int index)
{
    RECT rect;
    GetItemRect(index, &rect);
    InvalidateRect(&rect, TRUE);
}

void CToolBar::DrawButton(HDC dc, int index, const RECT& rect)
{
    const Button& button = buttons_[static_cast<size_t>(index)];
    // Checked and pressed look alike: a sunken edge and an image moved by one pixel.
    const bool pushed = (button.style & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    const bool enabled = !(button.style & TBBS_DISABLED);
    RECT edge = rect;
    if (pushed)
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    else if (enabled && index == hot_)
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    auto* bitmap = static_cast<GdiBitmap*>(m_hbmImageWell);
    if (!bitmap || button.image < 0) return;
    const int shift = pushed ? 1 : 0;
    // The images lie side by side in one strip, so with a width of 16 image 2 starts at x 32.
    const QRect source(button.image * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy);
    // Centres the image: 16 in a button 23 wide starts 3 pixels in, or 4 when pushed.
    const QPoint at(static_cast<int>(rect.left + (rect.right - rect.left - m_sizeImage.cx) / 2 + shift),
                    static_cast<int>(rect.top + (rect.bottom - rect.top - m_sizeImage.cy) / 2 + shift));
    dc->Paint([&](QPainter& painter) {
        // A disabled button shows its image faded.
        if (!enabled) painter.setOpacity(0.35);
        painter.drawImage(at, bitmap->image, source);
    });
}

void CToolBar::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(&client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (m_dwStyle & CBRS_BORDER_BOTTOM) {
        RECT line{client.left, client.bottom - 1, client.right, client.bottom};
        FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
    }
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = buttons_[static_cast<size_t>(i)];
        if (button.style & (TBBS_SEPARATOR | TBBS_HIDDEN)) continue;
        RECT rect;
        GetItemRect(i, &rect);
        DrawButton(dc, i, rect);
    }
    EndPaint(m_hWnd, &paint);
}

void CToolBar::SetHot(int index)
{
    // Mouse moves arrive constantly; stopping here keeps the tip and the frame's message from
    // being set again while the pointer stays on one button.
    if (index == hot_) return;
    // Both the old and the new button need a repaint, as the raised edge leaves one and appears on
    // the other.
    if (hot_ >= 0) InvalidateButton(hot_);
    hot_ = index;
    if (hot_ >= 0) InvalidateButton(hot_);
    const UINT id = hot_ >= 0 ? GetItemID(hot_) : 0;
    if (m_dwStyle & CBRS_TOOLTIPS) {
        WindowRecord* record = WindowTable::Instance().Find(m_hWnd);
        if (record && record->widget) record->widget->setToolTip(QString::fromStdString(id ? TipOf(id) : ""));
    }
    // With no button under the pointer the frame gets the idle message, which replaces the last
    // button's prompt.
    if ((m_dwStyle & CBRS_FLYBY) && GetParentFrame())
        GetParentFrame()->SendMessage(WM_SETMESSAGESTRING, id ? id : AFX_IDS_IDLEMESSAGE, 0);
}

// Also handles double clicks, so the second of two quick clicks presses the button like the first.
LRESULT CToolBar::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const int index = HitTest(PointOf(lParam));
    if (index < 0 || (GetButtonStyle(index) & TBBS_DISABLED)) return 0;
    pressed_ = index;
    SetButtonStyle(index, GetButtonStyle(index) | TBBS_PRESSED);
    // Capture brings the release here even when the pointer has left the bar.
    SetCapture();
    return 0;
}

LRESULT CToolBar::OnLButtonUp(WPARAM, LPARAM lParam)
{
    if (pressed_ < 0) return 0;
    const int index = pressed_;
    // Cleared before the capture is released: releasing raises the capture-changed message, and
    // OnCaptureChanged then finds nothing left to cancel.
    pressed_ = -1;
    SetButtonStyle(index, GetButtonStyle(index) & ~TBBS_PRESSED);
    if (GetCapture() == m_hWnd) ReleaseCapture();
    // Releasing away from the pressed button cancels the click, as does the button having been
    // disabled in the meantime.
    if (HitTest(PointOf(lParam)) != index || (GetButtonStyle(index) & TBBS_DISABLED)) return 0;
    const UINT id = GetItemID(index);
    // The mark flips before the command is sent, so a handler that reads the button sees the new
    // state.
    if (GetButtonStyle(index) & TBBS_CHECKBOX) SetButtonStyle(index, GetButtonStyle(index) ^ TBBS_CHECKED);
    // The command goes to the owner as a menu command does, so a disabled command never runs.
    if (CWnd* owner = GetOwner()) owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return 0;
}

LRESULT CToolBar::OnMouseMove(WPARAM, LPARAM lParam)
{
    const POINT point = PointOf(lParam);
    RECT client;
    GetClientRect(&client);
    // Captured moves can lie outside the client area; they clear the highlight.
    const bool inside =
        point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
    SetHot(inside ? HitTest(point) : -1);
    return 0;
}

LRESULT CToolBar::OnCaptureChanged(WPARAM, LPARAM)
{
    // Capture lost during a press, for instance to another window, pops the button up without
    // sending a command.
    if (pressed_ >= 0) {
        SetButtonStyle(pressed_, GetButtonStyle(pressed_) & ~TBBS_PRESSED);
        pressed_ = -1;
    }
    return 0;
}

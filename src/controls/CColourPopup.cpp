/*
 * Runs a small popup window in which the user picks a colour with the mouse or the keyboard. Open
 * makes the object and its window, and Create sizes it through Layout, adds the tooltips and takes
 * the mouse capture. Mouse moves and arrow keys both end in ChangeSelection, which repaints the
 * affected cells and sends the colour to the picker. A button release, Enter, Space, Escape or the
 * application losing activation leads to EndSelection, which reports the result once and destroys
 * the window, and the object with it. Painting, hit testing and keys share one cell number, which
 * also indexes the colour table.
 */
#include "controls/CColourPopup.h"

#include "controls/ColourPickerMessages.h"
#include "platform/mfc/AfxRegisterClass.h"
#include "platform/mfc/CColorDialog.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ToolTipStyles.h"
#include "platform/win/dialogs/ColorDialog.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <algorithm>
#include <cstring>

namespace
{
// One grid cell: the colour of its swatch and the name its tooltip shows.
struct NamedColour {
    COLORREF colour;
    const char* name;
};
// The order is the layout on the screen: entry i stands in row i / 8 and column i % 8, so entry 10
// is the third cell of the second row. FindChosen takes the first entry that equals a colour, so a
// colour listed twice would be marked at its first place.
const NamedColour table[CColourPopup::ColourCount] = {{RGB(0, 0, 0), "Black"},
                                                      {RGB(165, 42, 0), "Brown"},
                                                      {RGB(0, 64, 64), "Dark Olive Green"},
                                                      {RGB(0, 85, 0), "Dark Green"},
                                                      {RGB(0, 0, 94), "Dark Teal"},
                                                      {RGB(0, 0, 139), "Dark blue"},
                                                      {RGB(75, 0, 130), "Indigo"},
                                                      {RGB(40, 40, 40), "Dark grey"},
                                                      {RGB(139, 0, 0), "Dark red"},
                                                      {RGB(255, 104, 32), "Orange"},
                                                      {RGB(139, 139, 0), "Dark yellow"},
                                                      {RGB(0, 147, 0), "Green"},
                                                      {RGB(56, 142, 142), "Teal"},
                                                      {RGB(0, 0, 255), "Blue"},
                                                      {RGB(123, 123, 192), "Blue-grey"},
                                                      {RGB(102, 102, 102), "Grey - 40"},
                                                      {RGB(255, 0, 0), "Red"},
                                                      {RGB(255, 173, 91), "Light orange"},
                                                      {RGB(50, 205, 50), "Lime"},
                                                      {RGB(60, 179, 113), "Sea green"},
                                                      {RGB(127, 255, 212), "Aqua"},
                                                      {RGB(125, 158, 192), "Light blue"},
                                                      {RGB(128, 0, 128), "Violet"},
                                                      {RGB(127, 127, 127), "Grey - 50"},
                                                      {RGB(255, 192, 203), "Pink"},
                                                      {RGB(255, 215, 0), "Gold"},
                                                      {RGB(255, 255, 0), "Yellow"},
                                                      {RGB(0, 255, 0), "Bright green"},
                                                      {RGB(64, 224, 208), "Turquoise"},
                                                      {RGB(192, 255, 255), "Skyblue"},
                                                      {RGB(72, 0, 72), "Plum"},
                                                      {RGB(192, 192, 192), "Light grey"},
                                                      {RGB(255, 228, 225), "Rose"},
                                                      {RGB(210, 180, 140), "Tan"},
                                                      {RGB(255, 255, 224), "Light yellow"},
                                                      {RGB(152, 251, 152), "Pale green "},
                                                      {RGB(175, 238, 238), "Pale turquoise"},
                                                      {RGB(104, 131, 139), "Pale blue"},
                                                      {RGB(230, 230, 250), "Lavender"},
                                                      {RGB(255, 255, 255), "White"}};

constexpr const char* className = "OribastColourPopup";
constexpr UINT saveBitsStyle = 0x0800;      // CS_SAVEBITS
constexpr UINT activateAppMessage = 0x001C; // WM_ACTIVATEAPP
constexpr int edgeMetricIndex = 45;         // SM_CXEDGE

// The constructor takes this as the margin. A metric of zero or less becomes 2, so the margins
// never vanish.
int EdgeMetric()
{
    const int edge = GetSystemMetrics(edgeMetricIndex);
    return edge > 0 ? edge : 2;
}

void FillArea(HDC dc, const RECT& area, int colourIndex)
{
    // The system owns this brush, so it is not deleted, unlike the pens and brushes created in
    // this file.
    FillRect(dc, &area, GetSysColorBrush(colourIndex));
}

// Draws a one-pixel outline and leaves its inside untouched, because the null brush fills nothing.
void HollowFrame(HDC dc, RECT r)
{
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
              static_cast<int>(r.bottom));
    // The old objects go back first: a pen must not be deleted while it is selected into a device
    // context.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CColourPopup, CWnd)
    ON_MESSAGE(WM_PAINT, OnPaint)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMoveMessage)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
    ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
    ON_MESSAGE(activateAppMessage, OnActivateApp)
    ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
END_MESSAGE_MAP()
// clang-format on

COLORREF CColourPopup::TableColour(int index)
{
    // The box indexes are negative, so they give CLR_DEFAULT just as an index past the table does.
    return index >= 0 && index < ColourCount ? table[index].colour : CLR_DEFAULT;
}

// Gives an empty string, not null, for an index outside the table.
const char* CColourPopup::TableName(int index)
{
    return index >= 0 && index < ColourCount ? table[index].name : "";
}

// When Create returns FALSE the object is already gone, so popup is not touched again and the
// caller gets null. On success the pointer is valid just until the window is destroyed; a caller
// that keeps it must drop it by then.
CColourPopup* CColourPopup::Open(POINT position, COLORREF colour, CWnd* picker, const char* defaultText,
                                 const char* customText)
{
    auto* popup = new CColourPopup(colour, picker, defaultText, customText); // deletes itself
    return popup->Create(position) ? popup : nullptr;
}

// rows_ is rounded up: 40 colours in 8 columns give 5 rows, and 41 would give 6. With an edge of 2
// the box size is max(24, 11) = 24; the edge decides it from 9 upwards, where 2 * 9 + 7 = 25. A
// null text becomes empty, which leaves out its box. The font is a stock object and needs no
// deletion.
CColourPopup::CColourPopup(COLORREF colour, CWnd* picker, const char* defaultText, const char* customText)
    : rows_(ColourCount / Columns + (ColourCount % Columns ? 1 : 0)), margin_(EdgeMetric()),
      boxSize_(std::max(24, 2 * EdgeMetric() + 7)), defaultText_(defaultText ? defaultText : ""),
      customText_(customText ? customText : ""), font_(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))),
      initialColour_(colour), currentColour_(colour), picker_(picker)
{
}

// Makes the window first and sizes it afterwards, since Layout needs the window handle to measure
// the texts and to move the window. The 100 by 100 size is therefore temporary.
BOOL CColourPopup::Create(POINT position)
{
    WNDCLASS windowClass{};
    windowClass.style = saveBitsStyle | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    // The result is not tested here; if the class is not registered, CreateEx fails and the method
    // returns FALSE.
    AfxRegisterClass(&windowClass);
    if (!CreateEx(0, className, "", WS_POPUP | WS_VISIBLE, static_cast<int>(position.x),
                  static_cast<int>(position.y), 100, 100, picker_ ? picker_->GetSafeHwnd() : nullptr,
                  nullptr))
        return FALSE; // PostNcDestroy has deleted the object
    // This comes before the tooltips because CellRect depends on defaultRect_: with a default box
    // the whole grid lies lower.
    Layout(position);
    // The popup works without its tooltip window; WindowProc and OnDestroyMessage test the handle
    // before they use it.
    if (tooltip_.Create(this, TTS_ALWAYSTIP)) {
        for (int i = 0; i < count_; ++i) {
            const RECT cell = CellRect(i);
            tooltip_.AddTool(this, table[i].name, &cell, 1);
        }
    }
    // Marks the cell of the starting colour. It stays marked while current_ follows the mouse and
    // keys.
    chosen_ = FindChosen(initialColour_);
    ::SetCapture(m_hWnd);
    return TRUE;
}

// Computes the window size and the two box rectangles, then moves the window. The boxes are in
// client coordinates, while r is in screen coordinates. Example with margin 2, box size 24 and a
// text 13 high: the grid alone is 196 by 124. text.cy becomes 23, the default box spans y 2 to 27
// and the height grows to 153. The custom box then spans y 153 to 178 and the height ends at 182.
void CColourPopup::Layout(POINT position)
{
    SIZE text{0, 0};
    if (HasDefault() || HasCustom()) {
        HDC dc = ::GetDC(m_hWnd);
        HGDIOBJ old = SelectObject(dc, font_);
        // Takes the larger width and height of the two texts, so both boxes come out equally wide
        // and high.
        for (const std::string* s : {&defaultText_, &customText_}) {
            if (s->empty()) continue;
            SIZE size{0, 0};
            GetTextExtentPoint32(dc, s->c_str(), static_cast<int>(s->size()), &size);
            text.cx = std::max(text.cx, size.cx);
            text.cy = std::max(text.cy, size.cy);
        }
        SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
        text.cx += 2 * margin_;
        text.cy += 4 * margin_ + 2;
    }
    RECT r{position.x, position.y, position.x + boxSize_ * columns_ + 2 * margin_,
           position.y + boxSize_ * rows_ + 2 * margin_};
    if (HasDefault()) {
        if (r.right - r.left < text.cx) r.right = r.left + text.cx;
        defaultRect_ = {margin_, margin_, margin_ + (r.right - r.left) - 2 * margin_, 2 * margin_ + text.cy};
        r.bottom += (defaultRect_.bottom - defaultRect_.top) + 2 * margin_;
    }
    // Must follow the default box, as the custom box starts at the height reached so far.
    if (HasCustom()) {
        if (r.right - r.left < text.cx) r.right = r.left + text.cx;
        const LONG H = r.bottom - r.top;
        customRect_ = {margin_, H, margin_ + (r.right - r.left) - 2 * margin_, H + text.cy + margin_};
        r.bottom += (customRect_.bottom - customRect_.top) + 2 * margin_;
    }
    // Kept on the screen; below the screen it opens above the picker.
    const LONG screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const LONG screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The right edge is corrected before the left, so a popup wider than the screen keeps its left
    // side visible.
    if (r.right > screenWidth) OffsetRect(&r, screenWidth - r.right, 0);
    if (r.left < 0) OffsetRect(&r, -r.left, 0);
    if (r.bottom > screenHeight) {
        RECT pickerRect{0, 0, 0, 0};
        if (picker_) picker_->GetWindowRect(&pickerRect);
        // Moves up by the heights of the picker and the popup. If the popup was to start at the
        // picker's lower edge, say y 1000 with a picker 23 high and a popup 182 high, it now spans
        // 795 to 977 and ends at the picker's top.
        OffsetRect(&r, 0, -((pickerRect.bottom - pickerRect.top) + (r.bottom - r.top)));
    }
    windowRect_ = r;
    ::MoveWindow(m_hWnd, static_cast<int>(r.left), static_cast<int>(r.top),
                 static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top), TRUE);
}

// Gives the client rectangle of a grid cell or box, and an empty one for None or an index past the
// grid. With margin 2, box size 24 and no default box, cell 10 is row 1, column 2, so its corner
// is at (50, 26).
RECT CColourPopup::CellRect(int index) const
{
    if (index == CustomBox) return customRect_;
    if (index == DefaultBox) return defaultRect_;
    if (index < 0 || index >= count_) return {0, 0, 0, 0};
    const LONG row = index / columns_;
    const LONG column = index % columns_;
    LONG top = row * boxSize_ + margin_;
    if (HasDefault()) top += (defaultRect_.bottom - defaultRect_.top) + margin_;
    const LONG left = column * boxSize_ + margin_;
    return {left, top, left + boxSize_, top + boxSize_};
}

// Without a default box CLR_DEFAULT falls through to the search. It equals no table colour, since
// RGB leaves the high byte zero, so it ends like any unlisted colour: at the custom box if there
// is one, else at None.
int CColourPopup::FindChosen(COLORREF colour) const
{
    if (colour == CLR_DEFAULT && HasDefault()) return DefaultBox;
    for (int i = 0; i < count_; ++i)
        if (table[i].colour == colour) return i;
    return HasCustom() ? CustomBox : None;
}

LRESULT CColourPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tooltip control learns of the mouse just through these relayed messages, so this must
    // happen before the handlers run.
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        if (tooltip_.GetSafeHwnd()) {
            MSG msg{m_hWnd, message, wParam, lParam, 0, {}};
            tooltip_.RelayEvent(&msg);
        }
        // The popup keeps the mouse while it is open.
        if (!ending_ && !colourDialogOpen_ && ::GetCapture() != m_hWnd) ::SetCapture(m_hWnd);
    }
    // A handler may end the selection and so delete this object; no member may be used after this
    // call.
    return CWnd::WindowProc(message, wParam, lParam);
}

// Draws a grid cell or a text box. The current cell gets a raised edge and the chosen one a sunken
// edge on a lighter ground; when both are the same cell, the raised look wins.
void CColourPopup::PaintCell(HDC dc, int index)
{
    const RECT cell = CellRect(index);
    const bool current = index == current_;
    const bool chosen = index == chosen_ && !current;
    if (index >= 0) {
        FillArea(dc, cell, chosen ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE);
        RECT edge = cell;
        if (current) DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
        if (chosen) DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
        RECT swatch = cell;
        // Leaves room for the edge around the swatch: with margin 2 a cell of 24 gets a swatch of
        // 18.
        InflateRect(&swatch, -(margin_ + 1), -(margin_ + 1));
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        HBRUSH brush = CreateSolidBrush(table[index].colour);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        Rectangle(dc, static_cast<int>(swatch.left), static_cast<int>(swatch.top),
                  static_cast<int>(swatch.right), static_cast<int>(swatch.bottom));
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
        return;
    }
    const std::string& text = index == DefaultBox ? defaultText_ : customText_;
    if (text.empty()) return;
    RECT box = cell;
    if (index == DefaultBox) {
        FillArea(dc, box, COLOR_BTNFACE);
    } else {
        // The top 2 * margin_ pixels of the custom box hold the separator line, so the ground and
        // the text begin below them.
        RECT below = box;
        below.top += 2 * margin_;
        FillArea(dc, below, COLOR_BTNFACE);
        // The etched line across the top.
        FillArea(dc, {box.left + 2 * margin_, box.top, box.right - 2 * margin_, box.top + 1},
                 COLOR_BTNSHADOW);
        FillArea(dc, {box.left + 2 * margin_, box.top + 1, box.right - 2 * margin_, box.top + 2},
                 COLOR_BTNHIGHLIGHT);
        box.top += 2 * margin_;
    }
    RECT inner = box;
    InflateRect(&inner, -1, -1);
    FillArea(dc, inner, chosen ? COLOR_3DLIGHT : COLOR_BTNFACE);
    RECT edge = inner;
    if (current) DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    if (chosen) DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    if (index == DefaultBox) {
        RECT frame = inner;
        InflateRect(&frame, -2 * margin_, -2 * margin_);
        HollowFrame(dc, frame);
    }
    HGDIOBJ oldFont = SelectObject(dc, font_);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text.c_str(), -1, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

LRESULT CColourPopup::OnPaint(WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    if (HasDefault()) PaintCell(dc, DefaultBox);
    for (int i = 0; i < count_; ++i)
        PaintCell(dc, i);
    if (HasCustom()) PaintCell(dc, CustomBox);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // Drawn last, so that no cell can paint over the window's raised border.
    DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
    EndPaint(m_hWnd, &paint);
    return 0;
}

// Makes a cell current, repaints the old and the new one, and previews the colour at the picker.
// None sends nothing and leaves currentColour_ as it was. The cells are invalidated without
// erasing, since PaintCell fills their ground.
void CColourPopup::ChangeSelection(int cell)
{
    if (cell >= count_) cell = CustomBox;
    const int old = current_;
    current_ = cell;
    for (int index : {old, cell}) {
        if (index == None) continue;
        RECT r = CellRect(index);
        ::InvalidateRect(m_hWnd, &r, FALSE);
    }
    HWND picker = picker_ ? picker_->GetSafeHwnd() : nullptr;
    // Both the default box and a grid cell store the colour they send. The custom box sends the
    // starting colour and stores nothing, because its colour is not known until the dialog has
    // closed.
    if (cell == DefaultBox) {
        currentColour_ = CLR_DEFAULT;
        ::SendMessage(picker, CP_SELCHANGE, CLR_DEFAULT, 0);
    } else if (cell == CustomBox) {
        ::SendMessage(picker, CP_SELCHANGE, initialColour_, 0);
    } else if (cell >= 0) {
        currentColour_ = table[cell].colour;
        ::SendMessage(picker, CP_SELCHANGE, currentColour_, 0);
    }
}

// Finds the cell by division. With margin 2, box size 24 and no default box, client point (60, 30)
// becomes (58, 28), which is column 2 and row 1, so cell 10.
LRESULT CColourPopup::OnMouseMoveMessage(WPARAM, LPARAM lParam)
{
    // The macros keep the sign, which matters under capture: the mouse can be left of or above the
    // window.
    POINT point{GET_X_LPARAM(lParam) - margin_, GET_Y_LPARAM(lParam) - margin_};
    int cell = None;
    if (HasCustom() && PtInRect(&customRect_, point)) {
        cell = CustomBox;
    } else if (HasDefault() && PtInRect(&defaultRect_, point)) {
        cell = DefaultBox;
    } else {
        if (HasDefault()) point.y -= defaultRect_.bottom - defaultRect_.top;
        // Tested before dividing, because integer division rounds towards zero and -3 / 24 would
        // count as column 0.
        if (point.x >= 0 && point.y >= 0) {
            const LONG row = point.y / boxSize_;
            const LONG column = point.x / boxSize_;
            // A long text can make the window wider than the grid. Without the column test, column
            // 9 of row 0 would pass for cell 9, which is in the next row.
            if (row < rows_ && column < columns_ && row * columns_ + column < count_)
                cell = static_cast<int>(row * columns_ + column);
        }
    }
    // Moves within one cell send nothing, so the picker hears of changes and not of each mouse
    // message.
    if (cell != current_) ChangeSelection(cell);
    return 0;
}

// Because of the capture, releases outside the window arrive here too and cancel. Inside the
// window the release confirms, even when no cell is under the mouse.
LRESULT CColourPopup::OnLButtonUp(WPARAM, LPARAM lParam)
{
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ClientToScreen(m_hWnd, &point);
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    EndSelection(PtInRect(&window, point) ? CP_SELENDOK : CP_SELENDCANCEL);
    return 0;
}

// Where Up and Left go from the start of the grid: backwards round the ring of default box, grid
// and custom box, passing over a box that does not exist.
int CColourPopup::First() const
{
    return HasDefault() ? DefaultBox : HasCustom() ? CustomBox : count_ - 1;
}

// The counterpart for Down and Right at the end of the grid: the custom box, else the default box,
// else cell 0.
int CColourPopup::Last() const
{
    return HasCustom() ? CustomBox : HasDefault() ? DefaultBox : 0;
}

// Returns the cell an arrow key leads to, without changing anything. Down from cell 3 gives 11;
// from cell 35 it would give 43, past the grid, so Last decides. The column is not remembered when
// the path leaves the grid.
int CColourPopup::Step(int key) const
{
    const int c = current_;
    switch (key) {
    case VK_DOWN:
        if (c == DefaultBox) return 0;
        if (c == CustomBox) return HasDefault() ? DefaultBox : 0;
        // Without the test for c >= 0, None (-1) would lead to cell 7.
        if (c >= 0 && c + columns_ < count_) return c + columns_;
        return Last(); // past the last row, or no current cell
    case VK_UP:
        if (c == DefaultBox) return HasCustom() ? CustomBox : count_ - 1;
        if (c == CustomBox) return count_ - 1;
        if (c >= columns_) return c - columns_;
        return First(); // from the first row, or no current cell
    case VK_RIGHT:
        if (c == DefaultBox) return 0;
        if (c == CustomBox) return HasDefault() ? DefaultBox : 0;
        if (c >= 0 && c + 1 < count_) return c + 1;
        return Last();
    case VK_LEFT:
        if (c == DefaultBox) return HasCustom() ? CustomBox : count_ - 1;
        if (c == CustomBox) return count_ - 1;
        if (c > 0) return c - 1;
        return First();
    default:
        return c;
    }
}

LRESULT CColourPopup::OnKeyDown(WPARAM wParam, LPARAM lParam)
{
    const int key = static_cast<int>(wParam);
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
        EndSelection(CP_SELENDOK);
        return 0;
    case VK_ESCAPE:
        currentColour_ = initialColour_;
        EndSelection(CP_SELENDCANCEL);
        return 0;
    case VK_DOWN:
    case VK_UP:
    case VK_RIGHT:
    case VK_LEFT:
        ChangeSelection(Step(key));
        return 0;
    default:
        return DefWindowProc(WM_KEYDOWN, wParam, lParam);
    }
}

// Gives up the capture if this window holds it, but does not end the selection.
LRESULT CColourPopup::OnKillFocus(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    return result;
}

LRESULT CColourPopup::OnActivateApp(WPARAM wParam, LPARAM)
{
    // Default runs first because EndSelection can delete this object; after it just the local
    // result is used.
    const LRESULT result = Default();
    if (!wParam) EndSelection(CP_SELENDCANCEL);
    return result;
}

LRESULT CColourPopup::OnDestroyMessage(WPARAM, LPARAM)
{
    // The tooltip window goes while the popup's own window still exists.
    if (tooltip_.GetSafeHwnd()) tooltip_.DestroyWindow();
    return Default();
}

// The single way out for a choice or a cancel. It settles the final colour, reports it to the
// picker and destroys the window. Callers must not use any member afterwards.
void CColourPopup::EndSelection(UINT message)
{
    // Releasing the capture, the colour dialog and the destruction can all bring further messages,
    // such as a loss of activation, that call this again. The flag lets just the first call
    // report.
    if (ending_) return;
    ending_ = true;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    // The dialog is owned by this window, so the window has to outlive it. Leaving the dialog
    // without OK turns the whole selection into a cancel.
    if (message == CP_SELENDOK && current_ == CustomBox) {
        colourDialogOpen_ = 1;
        CColorDialog dialog(initialColour_, CC_FULLOPEN | CC_ANYCOLOR, this);
        if (dialog.DoModal() == IDOK)
            currentColour_ = dialog.GetColor();
        else
            message = CP_SELENDCANCEL;
        colourDialogOpen_ = 0;
    }
    if (message == CP_SELENDCANCEL) currentColour_ = initialColour_;
    // Sent before the window is destroyed, while currentColour_ can still be read.
    if (picker_) ::SendMessage(picker_->GetSafeHwnd(), message, currentColour_, 0);
    DestroyWindow(); // the object goes with its window
}

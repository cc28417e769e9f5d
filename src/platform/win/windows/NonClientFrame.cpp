/*
 * Puts a frame widget around a window's client widget and manages what lies between the two:
 * borders, scroll bars and, for some top-level windows, a caption. Update asks the window for its
 * client area with WM_NCCALCSIZE, creates the frame if one is needed, and lets Layout place bars
 * and client. Layout erases the frame's image and sends WM_NCPAINT, whose default comes back to
 * PaintStandard; paintEvent then copies the image to the screen. Mouse events on a captioned frame
 * are turned into hit codes through WM_NCHITTEST and then move, size or close the window. Sent
 * messages can run program code, so records are looked up again after them.
 */
#include "platform/win/windows/NonClientFrame.h"

#include "platform/win/controls/ScrollBarWidget.h"
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowCaption.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace
{
// The caption and borders the layer draws around the window, or is about to for a window not yet on
// the screen. Decided once, as the window is made: a window on the screen keeps the frame it has.
QMargins OwnCaption(const WindowRecord& record)
{
    if (record.frame) return NonClientFrame::CaptionMargins(record);
    const QWidget* client = record.widget;
    // Without a frame the answer is a forecast: a top-level client with its own image that has no
    // native window yet can still be framed.
    const bool wanted = client && client->isWindow() && !client->internalWinId() && record.ownImage &&
                        WindowCaption::Wanted(record.style, record.parent);
    return wanted ? WindowCaption::Margins(record.style) : QMargins();
}

// Child windows, popups without a caption, and windows with a caption where the layer draws it; else a
// caption and its frame are the window manager's.
bool Framed(const WindowRecord& record)
{
    // WS_CAPTION consists of WS_BORDER and WS_DLGFRAME, so a popup without WS_DLGFRAME has no
    // caption, though it may have a border.
    return (record.style & WS_CHILD) || ((record.style & WS_POPUP) && !(record.style & WS_DLGFRAME)) ||
           !OwnCaption(record).isNull();
}

int BorderWidth(const WindowRecord& record)
{
    // The border line of a top-level window's caption is the caption frame's.
    const bool captioned = !(record.style & WS_CHILD) && (record.style & WS_CAPTION) == WS_CAPTION;
    // A child with WS_BORDER and WS_EX_CLIENTEDGE gets 1 + 2 = 3 pixels; a captioned top-level
    // window with the same styles gets 2. PaintStandard draws one ring for each of these pixels,
    // so the two must change together.
    return ((record.style & WS_BORDER) && !captioned ? 1 : 0) + ((record.exStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
}

// Opposite corners share a diagonal cursor. Hits that are no sizing edge, the caption among them,
// get the arrow.
Qt::CursorShape SizingCursor(LRESULT hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM:
        return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Tells which presses start a drag. The range test relies on HTLEFT to HTBOTTOMRIGHT being the
// consecutive codes 10 to 17.
bool Moves(LRESULT hit)
{
    return hit == HTCAPTION || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT);
}

// What the frame's look depends on besides its size.
DWORD FrameStyles(const WindowRecord& record)
{
    return (record.style & (WS_BORDER | WS_HSCROLL | WS_VSCROLL)) | (record.exStyle & WS_EX_CLIENTEDGE);
}

QColor Sys(int index)
{
    return ToQColor(GetSysColor(index));
}

// One ring of a frame: top and left in one colour, bottom and right in another.
void Ring(QPainter& painter, QRect area, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
    // Drawn after the top and left lines, so the bottom-left and top-right corner pixels take the
    // second colour. QRect's bottom() and right() are the last pixels inside the area.
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
}
} // namespace

NonClientFrame::NonClientFrame(HWND window, QWidget* parent, bool captioned)
    : QWidget(parent), window_(window), captioned_(captioned)
{
    // With tracking on, moves arrive without a pressed button too, which the sizing cursors over
    // the edges need.
    setMouseTracking(captioned);
    // paintEvent covers the whole area outside the client, so Qt needn't fill a background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Both bars exist from the start and are children of the frame, which deletes them; Layout
    // decides which of them show.
    bars_[SB_HORZ] = new ScrollBarWidget(window, Qt::Horizontal, this, true);
    bars_[SB_VERT] = new ScrollBarWidget(window, Qt::Vertical, this, true);
    for (ScrollBarWidget* bar : bars_)
        bar->hide();
}

NonClientFrame::~NonClientFrame()
{
    // Drawing into image_ must end before the image goes away with the frame.
    ClaimImage();
}

// Creates the frame on first need or lays out the existing one again. Windows without their own
// image, and those whose frame is the window manager's, are left as they are.
void NonClientFrame::Update(WindowRecord& record)
{
    QWidget* client = record.widget;
    if (!client || !record.ownImage || !Framed(record)) return;
    auto* frame = qobject_cast<NonClientFrame*>(record.frame.data());
    // A new frame is the client's rectangle grown by the caption margins, so the caption is added
    // around the client area and not cut out of it. An existing frame keeps its size, and the
    // client is fitted into it.
    const QRect outer = frame ? frame->geometry() : client->geometry().marginsAdded(OwnCaption(record));
    RECT area = ToRECT(outer);
    // Copied because the record may be gone once the message has been handled.
    const HWND handle = record.handle;
    // The window may answer with an area of its own; otherwise DefWindowProc calls CalcSize.
    SendMessage(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&area));
    if (!WindowTable::Instance().Find(handle) || !record.widget) return;
    // From the parent's coordinates to the frame's: a child at (100, 50), 200 by 100, with a
    // border of 1 gives an area starting at (101, 51), and so (1, 1) with a size of 198 by 98.
    const QRect computed = ToQRect(area).translated(-outer.topLeft());
    // A window's own answer may be inside out; a negative width or height becomes 0.
    const QRect inside(computed.topLeft(), computed.size().expandedTo(QSize(0, 0)));
    if (!frame) {
        // Without scroll bars and with a client as large as the window there is nothing to draw
        // around it, so no frame is made.
        if (!(record.style & (WS_HSCROLL | WS_VSCROLL)) && inside == QRect(QPoint(0, 0), outer.size()))
            return;
        const bool topLevel = client->isWindow();
        // A top-level window is framed before it is created on the screen, not moved into a frame later.
        if (topLevel && client->internalWinId()) return;
        // Asked while the client is still a top-level widget: once it sits inside the frame,
        // isWindow is false and the forecast would say no caption.
        const bool captioned = !OwnCaption(record).isNull();
        frame = new NonClientFrame(handle, topLevel ? nullptr : client->parentWidget(), captioned);
        // The layer draws the caption: the window asks the window system for no frame of its own.
        if (topLevel)
            frame->setWindowFlags(client->windowFlags() |
                                  (captioned ? Qt::FramelessWindowHint : Qt::WindowFlags()));
        if (topLevel) frame->setWindowTitle(client->windowTitle());
        frame->setGeometry(outer);
        // The frame takes the client's place in the stacking order among its siblings.
        if (!topLevel) frame->stackUnder(client);
        // The frame carries the disabled state, which Qt passes down to its children; the client
        // itself is therefore enabled below.
        frame->setEnabled(!(record.style & WS_DISABLED));
        // Read before setParent, which hides the widget; the frame takes this visibility over at
        // the end.
        const bool shown = !client->isHidden();
        client->setParent(frame);
        // A window of its own inside the frame, so the window system knows where the client area lies.
        if (captioned) client->setAttribute(Qt::WA_NativeWindow);
        client->setEnabled(true);
        client->show();
        // Set before the frame is shown, so code that runs during the showing finds it in the
        // record.
        record.frame = frame;
        frame->setVisible(shown);
    }
    frame->Layout(record, inside);
}

void NonClientFrame::Refresh(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return;
    Update(*record);
    // Looked up again, since the messages sent by Update may have destroyed the window.
    if ((record = WindowTable::Instance().Find(window))) WindowGeometry::ClientResized(*record);
}

void NonClientFrame::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The frame of a top-level window is what the user moves; the client inside it moves with it.
    if (!isWindow()) return;
    if (WindowRecord* record = WindowTable::Instance().Find(window_)) WindowGeometry::ClientMoved(*record);
}

void NonClientFrame::ShowBarInfo(const WindowRecord& record, int bar)
{
    auto* frame = qobject_cast<NonClientFrame*>(record.frame.data());
    if (!frame || (bar != SB_HORZ && bar != SB_VERT)) return;
    // Works on a copy, so the mask set here doesn't change the record. Range, page and position
    // are passed on together.
    SCROLLINFO info = record.bars[bar];
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    frame->bars_[bar]->SetInfo(info);
    frame->bars_[bar]->setEnabled(!NothingToScroll(info));
}

// A hidden bar counts as none, so callers such as HitTest needn't check visibility themselves.
ScrollBarWidget* NonClientFrame::Bar(const WindowRecord& record, int bar)
{
    auto* frame = qobject_cast<NonClientFrame*>(record.frame.data());
    if (!frame || (bar != SB_HORZ && bar != SB_VERT) || frame->bars_[bar]->isHidden()) return nullptr;
    return frame->bars_[bar];
}

// Recognises the frame itself and its two scroll bars. Another child of the frame, such as the
// client widget, gives null, as does a null widget.
HWND NonClientFrame::Owner(const QWidget* widget)
{
    if (auto* frame = qobject_cast<const NonClientFrame*>(widget)) return frame->window_;
    if (auto* frame = qobject_cast<const NonClientFrame*>(widget ? widget->parentWidget() : nullptr))
        if (std::find(std::begin(frame->bars_), std::end(frame->bars_), widget) != std::end(frame->bars_))
            return frame->window_;
    return nullptr;
}

bool NonClientFrame::NothingToScroll(const SCROLLINFO& info)
{
    // With a range of 0 to 99, a page of 100 leaves nothing to scroll, while a page of 99 leaves
    // one step. The first test also keeps a negative difference from reaching the unsigned cast.
    return info.nMax <= info.nMin || info.nPage > static_cast<UINT>(info.nMax - info.nMin);
}

// Null without a frame, and also until Layout has made the first image.
QImage* NonClientFrame::Image(const WindowRecord& record)
{
    auto* frame = qobject_cast<NonClientFrame*>(record.frame.data());
    return frame && !frame->image_.isNull() ? &frame->image_ : nullptr;
}

// Ends painting on the image through the device context table. It runs before the image is painted
// here, replaced or destroyed, because a QImage takes one painter at a time.
void NonClientFrame::ClaimImage()
{
    DeviceContextTable::Instance().EndPainting(&image_);
}

// Shrinks a window rectangle in place to its client area: caption first, then border, then bars.
// For a child 200 by 100 with a border of 1 and a vertical bar of 17, the width becomes 200 - 2 -
// 17 = 181 and the height 98.
void NonClientFrame::CalcSize(const WindowRecord& record, RECT* rect)
{
    if (!rect) return;
    const QMargins caption = OwnCaption(record);
    rect->left += caption.left();
    rect->top += caption.top();
    rect->right -= caption.right();
    rect->bottom -= caption.bottom();
    const int border = BorderWidth(record);
    rect->left += border;
    rect->top += border;
    rect->right -= border;
    rect->bottom -= border;
    if (record.style & WS_VSCROLL) rect->right -= GetSystemMetrics(SM_CXVSCROLL);
    if (record.style & WS_HSCROLL) rect->bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // In a window smaller than its frame the edges would cross; the client area then becomes empty
    // at its top-left corner.
    rect->right = std::max(rect->left, rect->right);
    rect->bottom = std::max(rect->top, rect->bottom);
}

// Tests from the outside in: outside the window, client, caption and its edges, scroll bars, then
// whatever is left.
LRESULT NonClientFrame::HitTest(const WindowRecord& record, POINT screen)
{
    const QWidget* outer = WindowGeometry::Outer(record);
    if (!outer) return HTNOWHERE;
    const QPoint point = ToQPoint(screen);
    if (!QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size()).contains(point)) return HTNOWHERE;
    // A window without a frame is client area throughout.
    if (!record.frame || record.widget->rect().contains(record.widget->mapFromGlobal(point))) return HTCLIENT;
    if (auto* frame = qobject_cast<const NonClientFrame*>(record.frame.data()); frame && frame->captioned_)
        if (const LRESULT hit =
                WindowCaption::HitTest(record.style, frame->size(), frame->mapFromGlobal(point));
            hit != HTCLIENT)
            return hit;
    for (int bar : {SB_HORZ, SB_VERT})
        if (const ScrollBarWidget* shown = Bar(record, bar))
            if (shown->rect().contains(shown->mapFromGlobal(point)))
                return bar == SB_HORZ ? HTHSCROLL : HTVSCROLL;
    // What remains is the border or the empty corner where the two bars meet.
    return HTBORDER;
}

// Draws the standard frame into the image, working inwards ring by ring. Without a frame or an
// image it does nothing, so it may be called for any window record.
void NonClientFrame::PaintStandard(const WindowRecord& record)
{
    auto* frame = qobject_cast<NonClientFrame*>(record.frame.data());
    if (!frame || frame->image_.isNull()) return;
    frame->ClaimImage();
    QPainter painter(&frame->image_);
    QRect ring = frame->image_.rect();
    if (frame->captioned_) {
        WindowCaption::Paint(painter, record.style, frame->size(), ToQString(record.text.c_str()),
                             frame->isActiveWindow());
        // The client edge starts inside the caption's own margins.
        ring = ring.marginsRemoved(WindowCaption::Margins(record.style));
    } else if (record.style & WS_BORDER) {
        Ring(painter, ring, Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME));
        ring.adjust(1, 1, -1, -1);
    }
    // Two rings, one for each of the 2 pixels BorderWidth counts for this style.
    if (record.exStyle & WS_EX_CLIENTEDGE) {
        Ring(painter, ring, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
        ring.adjust(1, 1, -1, -1);
        Ring(painter, ring, Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
    }
    frame->update();
}

// Places bars and client inside the frame, and redraws the frame if its look has changed.
void NonClientFrame::Layout(WindowRecord& record, const QRect& client)
{
    const int border = BorderWidth(record);
    const QRect inner = rect().adjusted(border, border, -border, -border);
    const bool vertical = record.style & WS_VSCROLL;
    const bool horizontal = record.style & WS_HSCROLL;
    // Limited to the space there is, so a bar in a tiny window doesn't reach outside the frame.
    const int barWidth = vertical ? std::clamp(GetSystemMetrics(SM_CXVSCROLL), 0, inner.width()) : 0;
    const int barHeight = horizontal ? std::clamp(GetSystemMetrics(SM_CYHSCROLL), 0, inner.height()) : 0;
    // QRect's right() is the last pixel inside, hence the + 1. In a borderless frame 200 by 100
    // with both bars 17 thick, this one lies at x = 199 + 1 - 17 = 183 and is 83 high, which
    // leaves the corner to neither bar.
    bars_[SB_VERT]->setGeometry(inner.right() + 1 - barWidth, inner.top(), barWidth,
                                std::max(0, inner.height() - barHeight));
    bars_[SB_HORZ]->setGeometry(inner.left(), inner.bottom() + 1 - barHeight,
                                std::max(0, inner.width() - barWidth), barHeight);
    bars_[SB_VERT]->setVisible(vertical);
    bars_[SB_HORZ]->setVisible(horizontal);
    for (int bar : {SB_HORZ, SB_VERT})
        ShowBarInfo(record, bar);
    record.widget->setGeometry(client);
    const DWORD styles = FrameStyles(record);
    // With the same client area, size and styles the drawn frame still holds. A mere change of
    // scroll position thus sends no WM_NCPAINT.
    if (client == client_ && size() == drawnSize_ && styles == drawnStyles_) return;
    // Stored before the message below, so a handler that leads back here with the same layout
    // stops at the test above.
    client_ = client;
    drawnSize_ = size();
    drawnStyles_ = styles;
    // Erased, then the window draws its frame itself or lets DefWindowProc draw the standard one.
    ClaimImage();
    // At least 1 by 1, because an image of size 0 is null, and Image and PaintStandard take a null
    // image as none.
    if (image_.size() != size())
        image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Sys(COLOR_BTNFACE));
    update();
    // Sent last, as the handler may destroy the window; a wParam of 1 stands for the whole frame.
    SendMessage(window_, WM_NCPAINT, 1, 0);
}

void NonClientFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The client widget paints its own area, so the frame leaves it out.
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(client_)));
    painter.drawImage(0, 0, image_);
}

// Reports what an existing frame really has; for a window without one the margins are null, unlike
// in OwnCaption.
QMargins NonClientFrame::CaptionMargins(const WindowRecord& record)
{
    auto* frame = qobject_cast<const NonClientFrame*>(record.frame.data());
    return frame && frame->captioned_ ? WindowCaption::Margins(record.style) : QMargins();
}

void NonClientFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The caption shows whether the window is the active one.
    if (captioned_ && event->type() == QEvent::ActivationChange) SendMessage(window_, WM_NCPAINT, 1, 0);
}

LRESULT NonClientFrame::HitAt(QPoint global) const
{
    // Goes through the window procedure and not straight to HitTest, so a window can declare parts
    // of itself to be caption or edge.
    return SendMessage(window_, WM_NCHITTEST, 0, MAKELPARAM(global.x(), global.y()));
}

void NonClientFrame::mousePressEvent(QMouseEvent* event)
{
    if (!captioned_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    // Taken before the activation, which can run program code that changes the window.
    const LRESULT hit = HitAt(global);
    SetForegroundWindow(window_);
    RECT start{};
    if (!IsWindow(window_) || !GetWindowRect(window_, &start)) return;
    pressed_ = hit;
    anchor_ = global;
    start_ = ToQRect(start);
}

void NonClientFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (!captioned_) return QWidget::mouseMoveEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    // Not dragging: the cursor follows the edge under the pointer, but stays as it is while a
    // button is held.
    if (!(event->buttons() & Qt::LeftButton) || !Moves(pressed_)) {
        if (!event->buttons()) setCursor(SizingCursor(HitAt(global)));
        return;
    }
    // Measured from the press and not from the previous move: with a press at (300, 20) and the
    // pointer now at (310, 25), (10, 5) is applied to the starting rectangle. Steps that were
    // limited or refused on the way therefore don't add up.
    const QRect to = WindowCaption::Dragged(pressed_, start_, global - anchor_);
    // Dragging the caption passes SWP_NOSIZE, so it moves the window without setting a size.
    SetWindowPos(window_, nullptr, to.x(), to.y(), to.width(), to.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | (pressed_ == HTCAPTION ? SWP_NOSIZE : 0));
}

void NonClientFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (!captioned_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const LRESULT pressed = pressed_;
    // Cleared before the hit test sends its message, so the drag is already over for code that
    // runs there.
    pressed_ = HTNOWHERE;
    // The close box closes the window when the button goes up over it, as a button does.
    if (pressed == HTCLOSE && HitAt(event->globalPosition().toPoint()) == HTCLOSE)
        PostMessage(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

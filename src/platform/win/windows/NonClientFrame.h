#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/messages/WinMessages.h"

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QWidget>

class ScrollBarWidget;
class WindowRecord;

// The outer widget of a child window, or of a popup without a caption, whose client area is smaller
// than the window: a border (WS_BORDER), a sunken edge (WS_EX_CLIENTEDGE), scroll bars of its own
// (WS_HSCROLL, WS_VSCROLL) or a WM_NCCALCSIZE handler of its own; and of an owned top-level window with
// a caption where no window manager draws one (WindowCaption): a press on its caption moves the window,
// on its sizing borders sizes it, on its close box closes it. The client widget sits inside it, so
// everything in client coordinates stays on the client widget; the frame shows what lies around it.
// What lies around it is the frame's own image in window coordinates: erased when the layout changes,
// then drawn by WM_NCPAINT, by DefWindowProc's standard drawing or through GetWindowDC.
class NonClientFrame : public QWidget
{
    Q_OBJECT
public:
    NonClientFrame(HWND window, QWidget* parent, bool captioned = false);
    ~NonClientFrame() override;

    // After the window was moved, sized or restyled: asks the window for its client area
    // (WM_NCCALCSIZE), puts the client widget into a frame once that area is smaller than the window,
    // and lays the frame out.
    static void Update(WindowRecord& record);
    // After a bar was shown or hidden: updates the frame and sends WM_SIZE when the client area changed.
    static void Refresh(HWND window);
    // Shows a bar's new range, page and position.
    static void ShowBarInfo(const WindowRecord& record, int bar);
    static ScrollBarWidget* Bar(const WindowRecord& record, int bar);
    // The window whose frame or own bar the widget is, or null.
    static HWND Owner(const QWidget* widget);
    // True when the bar's range leaves nothing to scroll.
    static bool NothingToScroll(const SCROLLINFO& info);
    // The image of the window's frame, or null when the window has none.
    static QImage* Image(const WindowRecord& record);
    // The caption and borders the layer draws around the window, outside its rectangle (none for a
    // window without them, or that a window manager frames).
    static QMargins CaptionMargins(const WindowRecord& record);

    // DefWindowProc's parts: the standard client area within a window rectangle, what a point of the
    // window is, and the standard drawing of the frame.
    static void CalcSize(const WindowRecord& record, RECT* rect);
    static LRESULT HitTest(const WindowRecord& record, POINT screen);
    static void PaintStandard(const WindowRecord& record);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Layout(WindowRecord& record, const QRect& client);
    // Ends the device contexts' painters on the image before it is drawn on here or replaced.
    void ClaimImage();
    // What the window says the point of the screen is (WM_NCHITTEST).
    LRESULT HitAt(QPoint global) const;

    HWND window_;
    bool captioned_ = false;
    // The part of the caption frame the left button went down on, where it went down, and the
    // window's rectangle then.
    LRESULT pressed_ = HTNOWHERE;
    QPoint anchor_;
    QRect start_;
    ScrollBarWidget* bars_[2]{};
    // What the frame was last laid out and drawn for.
    QRect client_;
    QSize drawnSize_;
    DWORD drawnStyles_ = 0;
    QImage image_;
};

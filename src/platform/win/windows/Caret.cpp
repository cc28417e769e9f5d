/*
 * Keeps the program's single caret and paints it by inversion over a window's finished image. The
 * free functions change the state of the one Caret object and then call Changed, which requests a
 * repaint and starts or stops the blink timer. CreateCaret must come first, and it leaves the
 * caret hidden until ShowCaret has brought the count to 0.
 */
#include "platform/win/windows/Caret.h"

#include "platform/win/windows/WindowTable.h"

#include <QPainter>

Caret::Caret()
{
    QObject::connect(&blink_, &QTimer::timeout, [this] {
        blinkOn = !blinkOn;
        Changed(rect);
    });
}

Caret& Caret::Instance()
{
    static Caret* caret = new Caret; // lives to the end: its timer may outlive the static destructors' order
    return *caret;
}

QRect Caret::Shown(HWND over) const
{
    if (over != window || hidden > 0 || !blinkOn) return QRect();
    return rect;
}

void Caret::PaintOver(HWND window, QPainter& painter)
{
    const QRect shown = Instance().Shown(window);
    if (shown.isEmpty()) return;
    painter.save();
    // XOR with white inverts each colour channel, 0x00 to 0xFF and back, so the caret shows on
    // both dark and light ground.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(shown, Qt::white);
    painter.restore();
}

void Caret::Changed(const QRect& old)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (record && record->widget) {
        // Both places are repainted: the old one to remove the caret, the new one to show it.
        record->widget->update(old);
        record->widget->update(rect);
    }
    // Times of 0 and 0xFFFFFFFF mean a caret that doesn't blink, and the latter would not fit the
    // timer's int either.
    const bool blinking = record && hidden <= 0 && blinkTime > 0 && blinkTime != 0xFFFFFFFFu;
    if (blinking && !blink_.isActive()) blink_.start(static_cast<int>(blinkTime));
    if (!blinking) blink_.stop();
}

BOOL CreateCaret(HWND window, HBITMAP, int width, int height)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return FALSE;
    DestroyCaret();
    Caret& caret = Caret::Instance();
    caret.window = window;
    // Width and height 0 mean the system's border width and the window's font height.
    caret.rect = QRect(0, 0, width > 0 ? width : 1, height > 0 ? height : 16);
    caret.hidden = 1;
    caret.blinkOn = true;
    return TRUE;
}

BOOL DestroyCaret()
{
    Caret& caret = Caret::Instance();
    if (!caret.window) return FALSE;
    const QRect old = caret.rect;
    // Hidden before Changed, so the repaint removes the caret and the timer stops; window is
    // cleared afterwards because Changed needs it to find the widget.
    caret.hidden = 1;
    caret.Changed(old);
    caret.window = nullptr;
    return TRUE;
}

BOOL ShowCaret(HWND window)
{
    Caret& caret = Caret::Instance();
    if (!caret.window || (window && window != caret.window) || caret.hidden <= 0) return FALSE;
    // After two calls of HideCaret on a visible caret the count is 2, and the second ShowCaret is
    // the one that shows it.
    if (--caret.hidden == 0) {
        caret.blinkOn = true;
        caret.Changed(caret.rect);
    }
    return TRUE;
}

BOOL HideCaret(HWND window)
{
    Caret& caret = Caret::Instance();
    if (!caret.window || (window && window != caret.window)) return FALSE;
    if (caret.hidden++ == 0) caret.Changed(caret.rect);
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    Caret& caret = Caret::Instance();
    if (!caret.window) return FALSE;
    const QRect old = caret.rect;
    caret.rect.moveTo(x, y);
    // A move restarts with the caret visible, so it can be followed while it travels.
    caret.blinkOn = true;
    caret.Changed(old);
    return TRUE;
}

BOOL GetCaretPos(POINT* point)
{
    Caret& caret = Caret::Instance();
    if (!point || !caret.window) return FALSE;
    *point = POINT{caret.rect.x(), caret.rect.y()};
    return TRUE;
}

UINT GetCaretBlinkTime()
{
    return Caret::Instance().blinkTime;
}

BOOL SetCaretBlinkTime(UINT milliseconds)
{
    Caret& caret = Caret::Instance();
    caret.blinkTime = milliseconds;
    caret.Changed(caret.rect);
    return TRUE;
}

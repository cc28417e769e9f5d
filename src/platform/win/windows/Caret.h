#pragma once

#include "platform/win/base/WinTypes.h"

#include <QRect>
#include <QTimer>

class QPainter;

// The caret: one per program, owned by one window. It is shown inverted over the window's image when
// the window's widget copies the image to the screen, so drawing into the image never meets it; it
// blinks at GetCaretBlinkTime. ShowCaret and HideCaret count, as on the platform.
BOOL CreateCaret(HWND window, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND window);
BOOL HideCaret(HWND window);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT milliseconds);

class Caret
{
public:
    static Caret& Instance();
    HWND window = nullptr;
    QRect rect;
    int hidden = 1;
    bool blinkOn = true;
    UINT blinkTime = 530;
    // The caret rectangle to paint over the window's image, or an empty one.
    QRect Shown(HWND over) const;
    // Inverts the caret's pixels of what the widget just painted.
    static void PaintOver(HWND window, QPainter& painter);
    void Changed(const QRect& old);

private:
    Caret();
    QTimer blink_;
};

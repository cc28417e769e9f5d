#pragma once

#include "platform/win/base/WinTypes.h"

#include <QLabel>

// The widget of a text or picture "STATIC" control. With SS_NOTIFY its mouse input reaches the window
// procedure as messages (a click reports STN_CLICKED); without it the mouse passes to the parent, as
// a transparent static does. Before painting it asks the parent for its colours (WM_CTLCOLORSTATIC).
// Once the window is subclassed it is drawn like any window: WM_PAINT goes through its procedure into
// the window's own image, which the widget shows, and all its mouse input reaches the procedure. Only
// when that WM_PAINT comes down to the static's own procedure does the label draw its text.
class StaticLabel : public QLabel
{
    Q_OBJECT
public:
    StaticLabel(HWND window, const QString& text, QWidget* parent);

    // The static's own procedure was asked to paint: the label's own look is shown.
    void PaintedByClass();
    // A text static breaks its text into lines between words, as the window system measures
    // them: a text that fits the width in whole pixels stays on one line.
    void SetBreaksWords(bool breaks);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Subclassed() const;
    // Gives the window its own image once it is subclassed; false while it is not.
    bool OwnImage();

    void FitLines();

    HWND window_;
    bool breaksWords_ = false;
    bool painting_ = false;
    bool classLook_ = false;
};

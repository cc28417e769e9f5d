#pragma once

#include <QObject>

// A window manager's close of a window (its title bar's close button, its keys) goes to the window as
// the layer's own close box goes: as SC_CLOSE, so that the window decides, as its WM_CLOSE does, and
// a window without a close box, or a disabled one such as the owner of an open modal dialog, stays.
// Left to Qt, the close would only hide the widget, and the window, a dialog's modal loop or the
// program itself would go on unseen.
class WindowManagerClose : public QObject
{
public:
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

#include "platform/win/base/WinTypes.h"

#include <QObject>

// Asks a control's parent for its colours (WM_CTLCOLOR*) before each paint of its widget, so the
// parent's answer is what shows. Lives as a child of the widget.
class CtlColorFilter : public QObject
{
    Q_OBJECT
public:
    // Watches the widget and, for scroll areas, their viewport.
    static void Install(QWidget* widget, HWND window, int kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CtlColorFilter(QWidget* widget, HWND window, int kind);
    QWidget* widget_;
    HWND window_;
    int kind_;
};

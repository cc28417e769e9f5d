#pragma once

#include <QObject>

// The tooltip controls' tips go when the program's active window changes to another than their
// tool's (a dialog, modal or not, comes up, or another window is clicked) and when a menu or another
// popup opens, as the window system's tooltips do.
class ToolTipDismissal : public QObject
{
public:
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

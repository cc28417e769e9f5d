#pragma once

#include "platform/win/WinTypes.h"

#include <QLabel>

// The widget of a text or picture "STATIC" control. With SS_NOTIFY its mouse input reaches the window
// procedure as messages (a click reports STN_CLICKED); without it the mouse passes to the parent, as
// a transparent static does. Before painting it asks the parent for its colours (WM_CTLCOLORSTATIC).
class StaticLabel : public QLabel
{
    Q_OBJECT
public:
    StaticLabel(HWND window, const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HWND window_;
};

#pragma once

#include "platform/win/WinTypes.h"

#include <QLabel>

// The widget of a text "STATIC" control; it reports clicks when the control has SS_NOTIFY.
class StaticLabel : public QLabel
{
    Q_OBJECT
public:
    StaticLabel(HWND window, const QString& text, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    HWND window_;
};

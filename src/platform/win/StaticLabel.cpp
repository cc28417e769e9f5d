#include "platform/win/StaticLabel.h"

#include "platform/win/ControlMouse.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/CtlColor.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

StaticLabel::StaticLabel(HWND window, const QString& text, QWidget* parent)
    : QLabel(text, parent), window_(window)
{
    setMouseTracking(true);
}

bool StaticLabel::event(QEvent* event)
{
    if ((GetWindowLong(window_, GWL_STYLE) & SS_NOTIFY) && ControlMouse::Queue(window_, this, event))
        return true;
    return QLabel::event(event);
}

void StaticLabel::paintEvent(QPaintEvent* event)
{
    CtlColor::Apply(window_, CTLCOLOR_STATIC, this);
    QLabel::paintEvent(event);
}

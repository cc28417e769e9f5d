#include "platform/win/StaticLabel.h"

#include "platform/win/ControlStyles.h"
#include "platform/win/ControlSupport.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

#include <QMouseEvent>

StaticLabel::StaticLabel(HWND window, const QString& text, QWidget* parent)
    : QLabel(text, parent), window_(window)
{
}

void StaticLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && (GetWindowLong(window_, GWL_STYLE) & SS_NOTIFY))
        ControlSupport::Notify(window_, STN_CLICKED);
}

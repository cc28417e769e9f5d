/*
 * Keeps the dropped flag in step with the list, so that each opening and closing is reported once
 * even when Qt repeats the call.
 */
#include "platform/win/controls/ComboBoxWidget.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"

ComboBoxWidget::ComboBoxWidget(HWND window, QWidget* parent) : QComboBox(parent), window_(window) {}

void ComboBoxWidget::showPopup()
{
    // Sent before the list opens, so the parent can still fill it.
    if (!dropped) ControlSupport::Notify(window_, CBN_DROPDOWN);
    dropped = true;
    QComboBox::showPopup();
}

void ComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    if (!dropped) return;
    dropped = false;
    ControlSupport::Notify(window_, CBN_CLOSEUP);
}

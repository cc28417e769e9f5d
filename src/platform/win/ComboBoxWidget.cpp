/*
 * Wraps Qt's popup calls so that the owner gets CBN_DROPDOWN before the list opens and CBN_CLOSEUP
 * after it closes.
 */
#include "platform/win/ComboBoxWidget.h"

#include "platform/win/ControlStyles.h"
#include "platform/win/ControlSupport.h"

ComboBoxWidget::ComboBoxWidget(HWND window, QWidget* parent) : QComboBox(parent), window_(window) {}

void ComboBoxWidget::showPopup()
{
    if (!dropped) ControlSupport::Notify(window_, CBN_DROPDOWN);
    dropped = true;
    QComboBox::showPopup();
}

void ComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    // Hiding a list that is not open sends no notification.
    if (!dropped) return;
    dropped = false;
    ControlSupport::Notify(window_, CBN_CLOSEUP);
}

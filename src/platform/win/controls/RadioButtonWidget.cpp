/*
 * Replaces Qt's handling of a click on a radio button, checking the button before the rest of its
 * group is cleared.
 */
#include "platform/win/controls/RadioButtonWidget.h"

#include "platform/win/controls/ButtonControl.h"

RadioButtonWidget::RadioButtonWidget(HWND window, const QString& text, bool automatic, QWidget* parent)
    : QRadioButton(text, parent), window_(window), automatic_(automatic)
{
    // Otherwise Qt would also uncheck siblings under the same parent widget.
    setAutoExclusive(false);
}

void RadioButtonWidget::nextCheckState()
{
    if (!automatic_) return;
    setChecked(true);
    ButtonControl::UncheckGroup(window_);
}

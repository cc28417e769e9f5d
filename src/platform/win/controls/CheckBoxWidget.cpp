#include "platform/win/controls/CheckBoxWidget.h"

CheckBoxWidget::CheckBoxWidget(const QString& text, bool automatic, QWidget* parent)
    : QCheckBox(text, parent), automatic_(automatic)
{
}

void CheckBoxWidget::nextCheckState()
{
    if (automatic_) QCheckBox::nextCheckState();
}

#pragma once

#include "platform/win/base/WinTypes.h"

#include <QRadioButton>

// The widget of a radio button. Its group is that of the dialog (from a WS_GROUP control to the next),
// not Qt's parent widget; an automatic one checks itself and clears the others of its group on a click,
// a manual one (BS_RADIOBUTTON) only reports the click.
class RadioButtonWidget : public QRadioButton
{
    Q_OBJECT
public:
    RadioButtonWidget(HWND window, const QString& text, bool automatic, QWidget* parent);

protected:
    void nextCheckState() override;

private:
    HWND window_;
    bool automatic_;
};

#pragma once

#include "platform/win/base/WinTypes.h"

#include <QComboBox>

// The widget of a "COMBOBOX" control: its list opening and closing report CBN_DROPDOWN and CBN_CLOSEUP.
class ComboBoxWidget : public QComboBox
{
    Q_OBJECT
public:
    ComboBoxWidget(HWND window, QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    bool dropped = false;

private:
    HWND window_;
};

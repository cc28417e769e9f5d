#pragma once

#include <QCheckBox>

// The widget of a check box. A manual one (BS_CHECKBOX, BS_3STATE) only reports the click: its owner
// sets the state.
class CheckBoxWidget : public QCheckBox
{
    Q_OBJECT
public:
    CheckBoxWidget(const QString& text, bool automatic, QWidget* parent);

protected:
    void nextCheckState() override;

private:
    bool automatic_;
};

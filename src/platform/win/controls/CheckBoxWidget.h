#pragma once

#include <QCheckBox>

// The widget of a check box. A manual one (BS_CHECKBOX, BS_3STATE) only reports the click: its owner
// sets the state. A multi-line one (BS_MULTILINE) breaks its text into lines at word boundaries to fit
// its width, the box beside the first line with BS_TOP, else beside the middle. A click anywhere on
// the control counts, as on the box itself.
class CheckBoxWidget : public QCheckBox
{
    Q_OBJECT
public:
    CheckBoxWidget(const QString& text, bool automatic, QWidget* parent);
    void SetMultiLine(bool multiLine, bool top);
    bool MultiLine() const { return multiLine_; }
    // Where the text goes, in the widget's coordinates.
    QRect TextRect() const;

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& point) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool automatic_;
    bool multiLine_ = false;
    bool top_ = false;
};

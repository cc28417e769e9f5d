#pragma once

#include "platform/win/base/WinTypes.h"

#include <QWidget>

// The group box of a dialog: an etched frame with its caption at the top left. It paints nothing
// else, so the controls it frames show through it wherever they lie in the stacking order, and the
// mouse passes through it to them.
class GroupBoxWidget : public QWidget
{
public:
    GroupBoxWidget(HWND window, const QString& text, QWidget* parent);
    void SetText(const QString& text);
    QString Text() const { return text_; }
    // Where the caption is drawn, in the widget's coordinates (empty without a caption).
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HWND window_;
    QString text_;
};

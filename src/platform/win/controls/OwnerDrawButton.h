#pragma once

#include "platform/win/base/WinTypes.h"

#include <QPushButton>

// The widget of a BS_OWNERDRAW button: the parent draws it through WM_DRAWITEM into the button's own
// image, whenever its state (pushed, focus, enabled) or size changes or it was invalidated.
class OwnerDrawButton : public QPushButton
{
    Q_OBJECT
public:
    OwnerDrawButton(HWND window, const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    UINT State() const;

    HWND window_;
    UINT drawnState_ = ~0u;
    QSize drawnSize_;
};

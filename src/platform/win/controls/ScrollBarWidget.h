#pragma once

#include "platform/win/base/WinTypes.h"

#include <QScrollBar>

// The widget of a "SCROLLBAR" control, or of a window's own bar (own: true). Like a Windows scroll bar it
// does not move itself: it tells the control's parent, or the window owning the bar, with WM_HSCROLL or
// WM_VSCROLL and shows the position it is given.
class ScrollBarWidget : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarWidget(HWND window, Qt::Orientation orientation, QWidget* parent, bool own = false);
    void SetInfo(const SCROLLINFO& info);
    SCROLLINFO Info() const { return info_; }

    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    void Notify(int code);
    void Show();

    HWND window_;
    bool own_;
    bool stepping_ = false;
    SCROLLINFO info_{};
};

#pragma once

#include "platform/win/WinTypes.h"

#include <QScrollBar>

// The widget of a "SCROLLBAR" control. Like a Windows scroll bar it does not move itself: it tells its
// parent with WM_HSCROLL or WM_VSCROLL and shows the position the parent sets.
class ScrollBarWidget : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarWidget(HWND window, Qt::Orientation orientation, QWidget* parent);
    void SetInfo(const SCROLLINFO& info);
    SCROLLINFO Info() const { return info_; }

    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    void Notify(int code);
    void Show();

    HWND window_;
    SCROLLINFO info_{};
};

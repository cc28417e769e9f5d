#pragma once

#include "platform/win/base/WinTypes.h"

#include <QMenuBar>
#include <QObject>
#include <QPointer>

class QWidget;

// The Qt menu bar of a top-level window over the window's menu: a strip at the top of the window's
// widget, kept as wide as the window. A chosen item is posted to the window as WM_COMMAND; closing the
// menu sends WM_MENUSELECT with no item. The menu is destroyed with the window, as on Windows.
class MenuBarHost : public QObject
{
    Q_OBJECT
public:
    MenuBarHost(HWND window, QWidget* widget);
    ~MenuBarHost() override;
    static MenuBarHost* Of(QWidget* widget);

    void SetMenu(HMENU menu);
    HMENU Menu() const { return menu_; }
    void Rebuild();
    int Height() const;
    QMenuBar* Bar() const { return bar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HWND window_;
    QPointer<QWidget> widget_;
    QPointer<QMenuBar> bar_;
    HMENU menu_ = nullptr;
};

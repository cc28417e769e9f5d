/*
 * Keeps a QMenuBar at the top of a window's widget in step with the window's menu. Rebuild drops
 * the bar's entries and makes them again from the menu's record, so a changed top level shows only
 * after SetMenu or Rebuild; popup contents are read anew by QtMenuBuilder whenever they open. The
 * host is a child of the widget and filters its events to follow its width.
 */
#include "platform/win/menus/MenuBarHost.h"

#include "platform/win/menus/Menu.h"
#include "platform/win/menus/MenuTable.h"
#include "platform/win/menus/QtMenuBuilder.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

MenuBarHost::MenuBarHost(HWND window, QWidget* widget) : QObject(widget), window_(window), widget_(widget)
{
    setObjectName("MenuBarHost");
    bar_ = new QMenuBar(widget);
    widget->installEventFilter(this);
}

MenuBarHost::~MenuBarHost()
{
    // Only the current menu goes with the host; one replaced through SetMenu is left to its
    // caller.
    if (menu_) DestroyMenu(menu_);
}

MenuBarHost* MenuBarHost::Of(QWidget* widget)
{
    // Looking at direct children only keeps a host further down the widget tree from being taken
    // for this widget's own.
    return widget ? widget->findChild<MenuBarHost*>("MenuBarHost", Qt::FindDirectChildrenOnly) : nullptr;
}

void MenuBarHost::SetMenu(HMENU menu)
{
    // The window lets go of its previous menu without destroying it, as SetMenu does.
    menu_ = menu;
    Rebuild();
}

void MenuBarHost::Rebuild()
{
    if (!bar_) return;
    bar_->clear();
    const MenuRecord* record = MenuTable::Instance().Find(menu_);
    bar_->setVisible(record != nullptr);
    if (!record) return;
    const std::vector<MenuItemRecord> items = record->items;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemRecord& item = items[i];
        const QString text = QString::fromStdString(item.text);
        if (item.popup) {
            auto* popup = new QMenu(text, bar_);
            // The index counts separators, which the bar leaves out: for a popup, a separator and
            // a popup, the second popup reports 2.
            QtMenuBuilder::ConnectPopup(popup, item.popup, window_, static_cast<int>(i), true);
            const HWND owner = window_;
            connect(popup, &QMenu::aboutToHide, popup,
                    [owner] { SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); });
            // A popup is filled when it opens; a placeholder keeps Qt from treating it as empty.
            popup->addAction(QString());
            bar_->addMenu(popup)->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        } else if (!(item.flags & MF_SEPARATOR)) {
            QAction* action = bar_->addAction(text);
            action->setData(item.id);
            action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            const HWND owner = window_;
            const UINT id = item.id;
            // Posting lets Qt's signal handler return before the window runs the command.
            connect(action, &QAction::triggered, action,
                    [owner, id] { PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0); });
        }
    }
    // The bar is in no layout, so it is placed by hand, once its entries determine the height.
    if (widget_) bar_->setGeometry(0, 0, widget_->width(), bar_->sizeHint().height());
    bar_->raise();
}

int MenuBarHost::Height() const
{
    // isVisibleTo ignores whether the window itself is shown yet, so the height is already right
    // before the first show.
    return bar_ && bar_->isVisibleTo(widget_) ? bar_->height() : 0;
}

bool MenuBarHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Resize && bar_)
        bar_->setGeometry(0, 0, widget_->width(), bar_->sizeHint().height());
    return QObject::eventFilter(watched, event);
}

/*
 * Translates menu records into QMenu actions and tells the owner window what the user does with
 * them. Fill handles one level; for a nested popup it only creates the QMenu, and ConnectPopup
 * calls Fill for it when it is about to show. The owner and the post setting pass unchanged from
 * level to level.
 */
#include "platform/win/menus/QtMenuBuilder.h"

#include "platform/win/menus/Menu.h"
#include "platform/win/menus/MenuTable.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"

#include <QAction>
#include <QMenu>

void QtMenuBuilder::Fill(QMenu* target, HMENU menu, HWND owner, bool post)
{
    const MenuRecord* record = MenuTable::Instance().Find(menu);
    if (!record) return;
    const std::vector<MenuItemRecord> items = record->items;
    const int defaultItem = record->defaultItem;
    // The index counts separators too, so it matches both defaultItem and the position a popup
    // reports.
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemRecord& item = items[i];
        if (item.flags & MF_SEPARATOR) {
            target->addSeparator();
            continue;
        }
        const QString text = QString::fromStdString(item.text);
        QAction* action = nullptr;
        if (item.popup) {
            auto* sub = new QMenu(text, target);
            ConnectPopup(sub, item.popup, owner, static_cast<int>(i), post);
            action = target->addMenu(sub);
        } else {
            action = target->addAction(text);
            action->setData(item.id);
            // Without post, the caller has to read the chosen action's data itself, as
            // TrackPopupMenu does.
            if (post) {
                const UINT id = item.id;
                QObject::connect(action, &QAction::triggered, action,
                                 [owner, id] { PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0); });
            }
        }
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (item.flags & MF_CHECKED) {
            // Qt shows a check mark only on a checkable action. Choosing the action toggles Qt's
            // mark, not the flag in the record.
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (static_cast<int>(i) == defaultItem) {
            QFont font = action->font();
            font.setBold(true);
            action->setFont(font);
        }
    }
    QObject::connect(target, &QMenu::hovered, target, [menu, owner](QAction* action) {
        // Popup entries are given no data, so moving over them reports nothing here.
        if (!action->data().isValid()) return;
        const UINT id = action->data().toUInt();
        SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(id, GetMenuState(menu, id, MF_BYCOMMAND) & 0xFFFF),
                    reinterpret_cast<LPARAM>(menu));
    });
}

void QtMenuBuilder::ConnectPopup(QMenu* target, HMENU popup, HWND owner, int index, bool post)
{
    QObject::connect(target, &QMenu::aboutToShow, target, [target, popup, owner, index, post] {
        // Sent rather than posted: the owner may change the menu in its handler, and the refill
        // below must read the result.
        SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
        target->clear();
        Fill(target, popup, owner, post);
    });
}

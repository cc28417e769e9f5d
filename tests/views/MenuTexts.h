#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <string>
#include <vector>

// Once the next popup menu is up, records the texts of its items in order and closes it, as a
// person who looks and presses Escape; the test then runs the entry it means through the registry.
inline void RecordNextMenu(std::vector<std::string>& texts)
{
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        texts.clear();
        for (QAction* action : menu->actions())
            texts.push_back(action->text().toStdString());
        menu->close();
    });
}

#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

// Clicks an item of an open popup menu as a person would: the pointer moves onto it, presses and
// lets go.
inline void ClickMenuAction(QMenu* menu, QAction* action)
{
    const QPointF at = menu->actionGeometry(action).center();
    const QPointF global = menu->mapToGlobal(at);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    QApplication::sendEvent(menu, &press);
    QApplication::sendEvent(menu, &release);
}

/*
 * Keeps a list of widgets with an event under way and a count of focus moves, which Delete
 * consults to choose between deleting at once and hiding now with deleteLater.
 */
#include "platform/win/windows/WidgetEventGuard.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
std::vector<const QWidget*>& Busy()
{
    static std::vector<const QWidget*> busy;
    return busy;
}

int focusMoves = 0;
} // namespace

WidgetEventGuard::FocusMove::FocusMove()
{
    ++focusMoves;
}

WidgetEventGuard::FocusMove::~FocusMove()
{
    --focusMoves;
}

WidgetEventGuard::WidgetEventGuard(const QWidget* widget) : widget_(widget)
{
    Busy().push_back(widget);
}

WidgetEventGuard::~WidgetEventGuard()
{
    auto& busy = Busy();
    // Guards on one widget can nest, so each removes just one entry, the latest.
    auto it = std::find(busy.rbegin(), busy.rend(), widget_);
    if (it != busy.rend()) busy.erase(std::next(it).base());
}

void WidgetEventGuard::Delete(QWidget* widget)
{
    if (!widget) return;
    if (focusMoves > 0) {
        widget->hide();
        widget->deleteLater();
        return;
    }
    for (const QWidget* busy : Busy()) {
        // Deleting a parent deletes its children too, so a busy descendant also defers it.
        if (busy == widget || widget->isAncestorOf(busy)) {
            widget->hide();
            widget->deleteLater();
            return;
        }
    }
    delete widget;
}

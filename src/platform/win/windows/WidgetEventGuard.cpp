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
} // namespace

WidgetEventGuard::WidgetEventGuard(const QWidget* widget) : widget_(widget)
{
    Busy().push_back(widget);
}

WidgetEventGuard::~WidgetEventGuard()
{
    auto& busy = Busy();
    auto it = std::find(busy.rbegin(), busy.rend(), widget_);
    if (it != busy.rend()) busy.erase(std::next(it).base());
}

void WidgetEventGuard::Delete(QWidget* widget)
{
    if (!widget) return;
    for (const QWidget* busy : Busy()) {
        if (busy == widget || widget->isAncestorOf(busy)) {
            widget->hide();
            widget->deleteLater();
            return;
        }
    }
    delete widget;
}

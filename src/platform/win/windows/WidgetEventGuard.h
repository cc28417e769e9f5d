#pragma once

class QWidget;

// Marks a widget as busy with a Qt event while it lives, so that destroying its window then defers the
// deletion of the widget until Qt is done with it.
class WidgetEventGuard {
public:
    explicit WidgetEventGuard(const QWidget* widget);
    WidgetEventGuard(const WidgetEventGuard&) = delete;
    WidgetEventGuard& operator=(const WidgetEventGuard&) = delete;
    ~WidgetEventGuard();

    // Deletes the widget now, or later when it or a widget inside it is busy.
    static void Delete(QWidget* widget);

private:
    const QWidget* widget_;
};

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

    // Deletes the widget now, or later when it or a widget inside it is busy, or while Qt moves the focus
    // between windows.
    static void Delete(QWidget* widget);

    // While it lives Qt is moving the focus or the activation: windows destroyed by what the move tells
    // them (a popup that closes when it loses the focus) go only once Qt is done, as Qt still holds
    // the window it activates.
    class FocusMove {
    public:
        FocusMove();
        FocusMove(const FocusMove&) = delete;
        FocusMove& operator=(const FocusMove&) = delete;
        ~FocusMove();
    };

private:
    const QWidget* widget_;
};

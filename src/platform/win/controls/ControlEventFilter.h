#pragma once

#include <QObject>

// Watches the widgets of the standard controls: their focus becomes the window layer's focus, Tab,
// Enter and Escape go to the dialog around them unless the control asks for those keys, and outside
// dialogs the keys with Ctrl or Alt go to the message filter first.
class ControlEventFilter : public QObject
{
    Q_OBJECT
public:
    static ControlEventFilter& Instance();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ControlEventFilter() = default;
};

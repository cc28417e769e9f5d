#pragma once

#include <QPoint>
#include <QWidget>

#include <vector>

// The program's shown top-level widgets in the order the window system stacks them, topmost first.
// On X the server's own stacking is read, so what a window manager (or none) did to the order counts;
// elsewhere the order the program raised and activated its windows in stands for it.
class WindowStack
{
public:
    static std::vector<QWidget*> TopLevels();
    // The topmost shown top-level widget at a screen point that takes mouse input, or null.
    static QWidget* TopLevelAt(QPoint screen);
};

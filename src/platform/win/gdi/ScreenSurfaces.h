#pragma once

#include "platform/win/base/WinTypes.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <vector>

// The screen as the program's windows make it up. A device context on the screen draws on the image of
// every shown window, each within the part of the screen where that window is seen, so that what it
// draws shows on the windows under it, needs no see-through window over the desktop and covers nothing;
// reading the screen reads those images back. Where no window of the program is seen nothing is kept.
class ScreenSurfaces
{
public:
    struct Part {
        HWND window = nullptr;
        QImage* image = nullptr;
        // Screen position of the image's top-left pixel.
        QPoint origin;
        // Where the image is seen, in screen coordinates.
        QRegion seen;
        // The widget that shows the image.
        QWidget* shown = nullptr;
    };
    // Topmost first; the seen regions do not overlap.
    static std::vector<Part> Parts();
    // The pixels of a screen area as the windows show them; black where no window is seen.
    static QImage Read(const QRect& screenArea);
};

#pragma once

#include <QImage>
#include <QPoint>

// A loaded cursor: a standard shape, or a picture with its hot spot.
class CursorResource {
public:
    Qt::CursorShape shape = Qt::ArrowCursor;
    QImage image;
    QPoint hotspot;
};

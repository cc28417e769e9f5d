#pragma once

#include <QImage>

// A loaded icon: its picture.
class IconResource {
public:
    QImage image;
};

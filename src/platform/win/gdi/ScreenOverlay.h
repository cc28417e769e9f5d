#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>

// What a device context on the screen draws on: a transparent, click-through window over the desktop.
// Where the window system does not let a program place windows (Wayland) it covers the active window
// of the program instead, so drawing stays inside the program's own windows.
class ScreenOverlay : public QWidget {
public:
    // Null without a window system.
    static std::unique_ptr<ScreenOverlay> Create();
    QImage& Image() { return image_; }
    // Screen position of the image's top-left pixel.
    QPoint Origin() const { return origin_; }
    // An empty rectangle means everything; device (screen) coordinates.
    void Changed(const QRect& screenArea);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenOverlay(QWidget* parent, Qt::WindowFlags flags);
    QImage image_;
    QPoint origin_;
};

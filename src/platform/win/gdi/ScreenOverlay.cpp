/*
 * Gives screen drawing a transparent window to land on. Create picks the area and allocates an
 * image of the same size, callers draw into that image and report the area through Changed, and
 * paintEvent copies the damaged part to the window.
 */
#include "platform/win/gdi/ScreenOverlay.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

ScreenOverlay::ScreenOverlay(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

std::unique_ptr<ScreenOverlay> ScreenOverlay::Create()
{
    // Widgets need a full QApplication; a QGuiApplication or QCoreApplication is not enough.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    std::unique_ptr<ScreenOverlay> overlay;
    QRect area;
    if (QGuiApplication::platformName().startsWith("wayland")) {
        QWidget* host = QApplication::activeWindow();
        if (!host) {
            // There is no break, so the last visible top-level window in Qt's list is taken.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible()) host = top;
        }
        if (!host) return nullptr;
        overlay.reset(new ScreenOverlay(host, Qt::Widget));
        area = host->rect();
        overlay->origin_ = host->mapToGlobal(QPoint(0, 0));
    } else {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return nullptr;
        overlay.reset(new ScreenOverlay(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                                     Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                                                     Qt::WindowDoesNotAcceptFocus));
        area = screen->virtualGeometry();
        overlay->origin_ = area.topLeft();
    }
    overlay->image_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    overlay->image_.fill(Qt::transparent);
    overlay->setGeometry(area);
    overlay->show();
    overlay->raise();
    return overlay;
}

// Moves screen coordinates into the widget's own: with the origin at (-1920, 0), screen x -1900
// becomes 20.
void ScreenOverlay::Changed(const QRect& screenArea)
{
    if (screenArea.isEmpty())
        update();
    else
        update(screenArea.translated(-origin_));
}

void ScreenOverlay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Source mode replaces pixels along with their alpha, so areas cleared in the image turn
    // transparent again instead of keeping old drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), image_, event->rect());
}

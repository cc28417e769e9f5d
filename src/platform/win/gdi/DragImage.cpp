/*
 * Draws a drag image straight onto the screen and takes it off by putting back the pixels read
 * beforehand. Begin stores the picture, Enter takes a screen context and draws, Move and Show
 * redraw or hide, and Leave and End undo this in reverse.
 */
#include "platform/win/gdi/DragImage.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/ScreenSurfaces.h"
#include "platform/win/windows/WindowTable.h"

#include <QPainter>

#include <utility>

DragImage& DragImage::Instance()
{
    static DragImage drag;
    return drag;
}

bool DragImage::Begin(const QImage& image, QPoint hotSpot)
{
    End();
    if (image.isNull()) return false;
    image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    hotSpot_ = hotSpot;
    begun_ = true;
    return true;
}

bool DragImage::Enter(HWND lock, QPoint at)
{
    if (!begun_) return false;
    if (screen_) Leave(lock_);
    screen_ = GetDC(nullptr);
    if (!screen_) return false;
    lock_ = lock;
    at_ = at;
    Draw();
    return true;
}

bool DragImage::Move(QPoint at)
{
    if (!begun_) return false;
    at_ = at;
    // While hidden or not entered only the position is stored; a later Show draws there.
    if (shown_) {
        Erase();
        Draw();
    }
    return true;
}

bool DragImage::Show(bool show)
{
    if (!screen_) return false;
    if (show && !shown_) Draw();
    if (!show && shown_) Erase();
    return true;
}

bool DragImage::Leave(HWND)
{
    if (!screen_) return false;
    // Must come before the release, as Erase finds the context through screen_.
    Erase();
    ReleaseDC(nullptr, std::exchange(screen_, nullptr));
    lock_ = nullptr;
    return true;
}

void DragImage::End()
{
    if (screen_) Leave(lock_);
    image_ = QImage();
    begun_ = false;
}

QPoint DragImage::ScreenPosition(QPoint at) const
{
    if (!lock_) return at;
    WindowRecord* record = WindowTable::Instance().Find(lock_);
    if (!record || !record->widget) return at;
    return record->widget->mapToGlobal(QPoint(0, 0)) + at;
}

void DragImage::Draw()
{
    DeviceContext* screen = DeviceContextTable::Instance().Find(screen_);
    if (!screen || shown_) return;
    // With the lock window at (100, 50), a position of (20, 10) and a hot spot of (8, 8), the
    // top-left corner is (112, 52).
    drawn_ = QRect(ScreenPosition(at_) - hotSpot_, image_.size());
    // Read before painting, or the image itself would be put back later.
    under_ = ScreenSurfaces::Read(drawn_);
    screen->Paint([&](QPainter& painter) { painter.drawImage(drawn_.topLeft(), image_); });
    shown_ = true;
}

void DragImage::Erase()
{
    if (!shown_) return;
    shown_ = false;
    DeviceContext* screen = DeviceContextTable::Instance().Find(screen_);
    if (!screen) return;
    screen->Paint([&](QPainter& painter) {
        // Replaces pixels instead of blending, so the kept ones return exactly.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(drawn_.topLeft(), under_);
    });
}

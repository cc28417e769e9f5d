#pragma once

#include "platform/win/base/WinTypes.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// The image that follows the cursor during a drag, drawn on the screen so that it crosses windows.
// What it covers is kept and put back when it moves or hides.
class DragImage
{
public:
    static DragImage& Instance();
    DragImage(const DragImage&) = delete;
    DragImage& operator=(const DragImage&) = delete;

    // The hot spot is the point of the image that lies at the positions given later.
    bool Begin(const QImage& image, QPoint hotSpot);
    // Positions are relative to the lock window's top-left corner, or screen positions without one.
    bool Enter(HWND lock, QPoint at);
    bool Move(QPoint at);
    bool Show(bool show);
    bool Leave(HWND lock);
    void End();

private:
    DragImage() = default;
    QPoint ScreenPosition(QPoint at) const;
    void Draw();
    void Erase();

    QImage image_;
    QPoint hotSpot_;
    bool begun_ = false;
    HWND lock_ = nullptr;
    HDC screen_ = nullptr; // held while entered
    QPoint at_;
    bool shown_ = false;
    QImage under_;
    QRect drawn_; // screen coordinates
};

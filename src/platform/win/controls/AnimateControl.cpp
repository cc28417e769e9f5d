/*
 * Plays strips of square frames in a Qt widget that is controlled by window messages. Create
 * builds the widget from the style bits; Proc finds it again through the window's record and turns
 * each message into a call on it. Play sets the range and starts the timer, each tick moves to
 * another frame or stops, and the repaint that follows copies the current frame out of the strip.
 */
#include "platform/win/controls/AnimateControl.h"

#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowRecord.h"

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace
{
constexpr int FrameMilliseconds = 100;

class AnimateWidget final : public QWidget
{
public:
    AnimateWidget(bool centred, bool transparent, QWidget* parent) : QWidget(parent), centred_(centred)
    {
        if (transparent) setAttribute(Qt::WA_TranslucentBackground);
        timer_.setInterval(FrameMilliseconds);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Advance(); });
    }

    bool Open(int id)
    {
        // Stopped before the strip is replaced, so that no tick applies the old range to the new
        // strip.
        Stop();
        // Number 0 gives a null image, so Open then answers false.
        strip_ = id ? QImage(QString(":/oribast/avi/%1.png").arg(id)) : QImage();
        frame_ = 0;
        update();
        return !strip_.isNull();
    }
    int Frames() const
    {
        // A strip of 480 by 48 pixels has 10 frames. The inner max avoids a division by zero; the
        // outer one counts a strip narrower than it is tall as one frame.
        return strip_.isNull() ? 0 : std::max(1, strip_.width() / std::max(1, strip_.height()));
    }
    bool Play(int from, int to, int repeat)
    {
        if (Frames() == 0) return false;
        from_ = std::clamp(from, 0, Frames() - 1);
        // With 10 frames, from 2 and to 0xFFFF play 2 to 9; a to of 1 is raised to 2, so the range
        // never runs backwards.
        to_ = to == 0xFFFF || to < 0 ? Frames() - 1 : std::clamp(to, from_, Frames() - 1);
        repeat_ = repeat;
        frame_ = from_;
        update();
        timer_.start();
        return true;
    }
    void Stop() { timer_.stop(); }
    bool IsPlaying() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (strip_.isNull()) return;
        const int side = strip_.height();
        const QRect source(frame_ * side, 0, side, side);
        const QPoint at = centred_ ? QPoint((width() - side) / 2, (height() - side) / 2) : QPoint(0, 0);
        QPainter(this).drawImage(at, strip_, source);
    }

private:
    void Advance()
    {
        // repeat_ counts the passes left, the current one included: frames 0 to 2 with a repeat of
        // 2 show 0, 1, 2, 0, 1, 2 and hold on 2. A negative count never runs down, and 0 plays one
        // pass like 1.
        if (frame_ < to_) {
            ++frame_;
        } else if (repeat_ < 0 || --repeat_ > 0) {
            frame_ = from_;
        } else {
            Stop();
        }
        update();
    }

    bool centred_;
    QImage strip_;
    QTimer timer_;
    int frame_ = 0, from_ = 0, to_ = 0, repeat_ = 0;
};
} // namespace

QWidget* AnimateControl::Create(HWND, const CREATESTRUCT& create, QWidget* parent)
{
    const auto style = static_cast<DWORD>(create.style);
    auto* widget = new AnimateWidget(style & ACS_CENTER, style & ACS_TRANSPARENT, parent);
    // A window name such as "#12" opens animation 12 at creation.
    if (create.lpszName && create.lpszName[0] == '#') widget->Open(QString(create.lpszName + 1).toInt());
    // Without an open strip Play returns false and the timer stays off.
    if (style & ACS_AUTOPLAY) widget->Play(0, 0xFFFF, -1);
    return widget;
}

LRESULT AnimateControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = ControlSupport::Record(window);
    // A window without a record, or whose widget is of another class, gets the default handling.
    auto* widget = record ? dynamic_cast<AnimateWidget*>(record->widget.data()) : nullptr;
    if (!widget) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case ACM_OPEN: {
        const bool opened = widget->Open(static_cast<int>(lParam & 0xFFFF));
        if (opened && (record->style & ACS_AUTOPLAY)) widget->Play(0, 0xFFFF, -1);
        return opened ? TRUE : FALSE;
    }
    case ACM_PLAY:
        // The cast to int makes a wParam of -1 negative again, which Advance takes as endless.
        return widget->Play(LOWORD(static_cast<ULONG_PTR>(lParam)), HIWORD(static_cast<ULONG_PTR>(lParam)),
                            static_cast<int>(wParam))
                   ? TRUE
                   : FALSE;
    case ACM_STOP:
        widget->Stop();
        return TRUE;
    case ACM_ISPLAYING:
        return widget->IsPlaying() ? TRUE : FALSE;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

/*
 * Turns Qt's slider actions into scroll messages and shows the position the receiver sets in
 * reply. The values in info_ are the truth; Qt's range and value are derived from them. An action
 * sends its message through Notify, the receiver may call SetInfo while handling it, and Show then
 * puts the slider where info_ says. Qt reports an action before it applies the new value, which is
 * why an unanswered step leaves the bar in place.
 */
#include "platform/win/controls/ScrollBarWidget.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WidgetEventGuard.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

ScrollBarWidget::ScrollBarWidget(HWND window, Qt::Orientation orientation, QWidget* parent, bool own)
    : QScrollBar(orientation, parent), window_(window), own_(own)
{
    info_.cbSize = sizeof info_;
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // Steps are marked so that the button's release ends them with SB_ENDSCROLL. A thumb drag
        // is left out because sliderReleased already sends that code.
        if (action != SliderMove && action != SliderNoAction) stepping_ = true;
        switch (action) {
        // The vertical names serve both directions: SB_LINEDOWN and SB_LINERIGHT have the same
        // value.
        case SliderSingleStepAdd: Notify(SB_LINEDOWN); break;
        case SliderSingleStepSub: Notify(SB_LINEUP); break;
        case SliderPageStepAdd: Notify(SB_PAGEDOWN); break;
        case SliderPageStepSub: Notify(SB_PAGEUP); break;
        case SliderToMinimum: Notify(SB_TOP); break;
        case SliderToMaximum: Notify(SB_BOTTOM); break;
        case SliderMove: Notify(SB_THUMBTRACK); break;
        default: break;
        }
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        Notify(SB_THUMBPOSITION);
        Notify(SB_ENDSCROLL);
    });
}

QWidget* ScrollBarWidget::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    return new ScrollBarWidget(window, (create.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
}

bool ScrollBarWidget::event(QEvent* event)
{
    WidgetEventGuard guard(this);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = mouse->button() == Qt::RightButton ? 1 : mouse->button() == Qt::MiddleButton ? 2 : 0;
        // The button is recorded before Qt handles the event, because that handling can send a
        // scroll message whose receiver asks for the key state.
        RecordKeyState(InputState::Instance().ButtonKey(button), event->type() == QEvent::MouseButtonPress);
    }
    const bool handled = QScrollBar::event(event);
    // A run of steps from the arrows or the page areas ends with the button, as a thumb drag does.
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(stepping_, false)) Notify(SB_ENDSCROLL);
    return handled;
}

void ScrollBarWidget::Notify(int code)
{
    // A window's own bar reports to that window, a scroll bar control to its parent.
    const HWND target = own_ ? window_ : GetParent(window_);
    if (!IsWindow(target)) return;
    int position = info_.nPos;
    // Only the thumb codes carry the slider's place; the others carry the position still in force.
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) position = sliderPosition();
    // The message has just 16 bits for the position, so 70000 arrives as 4464. The full value is
    // kept here for GetScrollInfo with SIF_TRACKPOS.
    info_.nTrackPos = position;
    const UINT message = orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
    // The handler may destroy this widget, so the check after the call uses a local copy of the
    // handle and no member.
    const HWND self = window_;
    SendMessage(target, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)),
                own_ ? 0 : reinterpret_cast<LPARAM>(self));
    // The parent decides the position; the bar shows it, except while the thumb is dragged.
    if (IsWindow(self) && code != SB_THUMBTRACK) Show();
}

void ScrollBarWidget::SetInfo(const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info_.nMin = info.nMin;
        info_.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE) info_.nPage = info.nPage;
    if (info.fMask & SIF_POS) info_.nPos = info.nPos;
    // With 0 to 20 and a page of 5 the last position is 16, where 16 to 20 fill the page.
    const int lastPosition = std::max(info_.nMin, info_.nMax - std::max(0, static_cast<int>(info_.nPage) - 1));
    info_.nPos = std::clamp(info_.nPos, info_.nMin, lastPosition);
    Show();
}

void ScrollBarWidget::Show()
{
    // With signals on, setSliderPosition would trigger SliderMove and so send a new SB_THUMBTRACK
    // from inside the update.
    const QSignalBlocker blocker(this);
    const int lastPosition = std::max(info_.nMin, info_.nMax - std::max(0, static_cast<int>(info_.nPage) - 1));
    setRange(info_.nMin, lastPosition);
    // A page of 0 means none was set; Qt gets at least 1.
    setPageStep(std::max(1, static_cast<int>(info_.nPage)));
    setSingleStep(1);
    if (!isSliderDown()) setSliderPosition(info_.nPos);
    setValue(info_.nPos);
}

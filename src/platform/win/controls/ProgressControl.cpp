/*
 * Translates progress bar messages into calls on a QProgressBar, which itself holds the range and
 * position. The step has no place there and is kept as a dynamic property of the widget. Messages
 * that change a value answer with the earlier one, so that is read before the change. A window
 * whose widget is not a progress bar gets the default handling.
 */
#include "platform/win/controls/ProgressControl.h"

#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QProgressBar>

#include <algorithm>

namespace
{
const char* const stepProperty = "oribastStep";

// The property is invalid until PBM_SETSTEP sets it, and then the step is 10.
int Step(QProgressBar* bar)
{
    const QVariant step = bar->property(stepProperty);
    return step.isValid() ? step.toInt() : 10;
}

void SetPosition(QProgressBar* bar, int position)
{
    // QProgressBar ignores a value outside its range, so 120 in 0 to 100 would leave the bar where
    // it was; clamped, it fills the bar.
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}
} // namespace

QWidget* ProgressControl::Create(HWND, const CREATESTRUCT&, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    // A new QProgressBar stands below its minimum, and PBM_GETPOS must answer 0 from the start.
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

LRESULT ProgressControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = ControlSupport::Record(window);
    auto* bar = record ? qobject_cast<QProgressBar*>(record->widget.data()) : nullptr;
    if (!bar) return DefWindowProc(window, message, wParam, lParam);
    const int old = bar->value();
    switch (message) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        // The old range is packed with the minimum in the low word: 0 to 100 gives 0x00640000.
        // Bounds wider than 16 bits are cut here; PBM_GETRANGE reports them whole.
        const LRESULT previous =
            MAKELONG(static_cast<WORD>(bar->minimum()), static_cast<WORD>(bar->maximum()));
        const int low =
            message == PBM_SETRANGE ? LOWORD(static_cast<ULONG_PTR>(lParam)) : static_cast<int>(wParam);
        const int high =
            message == PBM_SETRANGE ? HIWORD(static_cast<ULONG_PTR>(lParam)) : static_cast<int>(lParam);
        // A high end below the low one is raised to it, so the range is never reversed.
        bar->setRange(low, std::max(low, high));
        // Qt resets the bar when its value falls outside the new range, so the saved position is
        // put back, clamped.
        SetPosition(bar, old);
        return previous;
    }
    case PBM_GETRANGE:
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam))
            *range = PBRANGE{bar->minimum(), bar->maximum()};
        return wParam ? bar->minimum() : bar->maximum();
    case PBM_SETPOS:
        SetPosition(bar, static_cast<int>(wParam));
        return old;
    case PBM_DELTAPOS:
        // The signed cast lets a negative delta in wParam move the bar back.
        SetPosition(bar, old + static_cast<int>(static_cast<LONG_PTR>(wParam)));
        return old;
    case PBM_SETSTEP: {
        const int previous = Step(bar);
        bar->setProperty(stepProperty, static_cast<int>(static_cast<LONG_PTR>(wParam)));
        return previous;
    }
    case PBM_STEPIT: {
        int next = old + Step(bar);
        // The overshoot carries on from the minimum: in 0 to 100, 95 plus 10 is 105 and becomes 5.
        // Landing exactly on 100 stays there.
        if (next > bar->maximum()) next = bar->minimum() + (next - bar->maximum());
        SetPosition(bar, next);
        return old;
    }
    case PBM_GETPOS:
        return old;
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        QPalette palette = bar->palette();
        palette.setColor(message == PBM_SETBARCOLOR ? QPalette::Highlight : QPalette::Base,
                         ToQColor(static_cast<COLORREF>(lParam)));
        bar->setPalette(palette);
        return 0;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

/*
 * Builds a tab control from a QTabBar above a framed panel and answers the TCM_ messages from the
 * bar, which itself stores the texts, the item data and the selection. Proc handles a message with
 * the bar's signals blocked and then calls Sync, so a change made by message notifies nobody. A
 * change made by the user emits currentChanged and runs Changed, which asks the parent and then
 * tells it. Both paths keep previous_ current, as it is the tab to go back to when the parent
 * refuses.
 */
#include "platform/win/controls/TabControl.h"

#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <cstring>

namespace
{

// The frame is the control; its tab bar runs along the top.
class TabFrame : public QWidget
{
public:
    TabFrame(HWND window, QWidget* parent)
        : QWidget(parent), bar(new QTabBar(this)), panel_(new QFrame(this)), window_(window)
    {
        panel_->setFrameShape(QFrame::StyledPanel);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int) { Changed(); });
    }
    QTabBar* bar;
    // The program's own changes are not asked about: they only move the remembered tab.
    void Sync()
    {
        // Changed does not run while Proc blocks the signals, so without this line a later refusal
        // would go back to an outdated tab.
        previous_ = bar->currentIndex();
        Layout();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Layout();
    }

private:
    // The tabs along the top, the framed display area below them.
    void Layout()
    {
        const int tabs = bar->count() ? bar->sizeHint().height() : 0;
        bar->setGeometry(0, 0, width(), tabs);
        // The panel starts one pixel up, under the last row of the tabs. In a frame 100 high with
        // tabs 24 high it begins at 23 and is 77 high, so it ends at 100.
        panel_->setGeometry(0, std::max(0, tabs - 1), width(), std::max(0, height() - tabs + 1));
        // Keeps the tabs above the panel in the row they share.
        panel_->lower();
    }

    // The bar has already switched when this runs, so a refusal is carried out by switching back.
    // With previous_ at -1 there is no tab to return to: the question is skipped and only
    // TCN_SELCHANGE is sent.
    void Changed()
    {
        const HWND parent = GetParent(window_);
        const auto id = static_cast<UINT_PTR>(GetDlgCtrlID(window_));
        NMHDR asking{window_, id, TCN_SELCHANGING};
        if (parent && previous_ >= 0 &&
            SendMessage(parent, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&asking))) {
            // Without the blocker, switching back would emit currentChanged and ask the parent a
            // second time.
            const QSignalBlocker blocker(bar);
            bar->setCurrentIndex(previous_);
            return;
        }
        previous_ = bar->currentIndex();
        NMHDR told{window_, id, TCN_SELCHANGE};
        if (parent) SendMessage(parent, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&told));
    }

    QFrame* panel_;
    HWND window_;
    int previous_ = -1;
};

TabFrame* Frame(HWND window)
{
    WindowRecord* record = ControlSupport::Record(window);
    // TabFrame has no Q_OBJECT, so qobject_cast cannot be used here. A missing record or another
    // kind of widget gives null, and Proc then leaves the message to DefWindowProc.
    return record ? dynamic_cast<TabFrame*>(record->widget.data()) : nullptr;
}

bool Valid(QTabBar* bar, WPARAM index)
{
    // The comparison is signed, so an index of -1 passed in the unsigned WPARAM is rejected.
    return static_cast<LONG_PTR>(index) >= 0 && static_cast<LONG_PTR>(index) < bar->count();
}

// Changes only the fields named in the mask; a null text pointer leaves the old text in place.
void Put(QTabBar* bar, int index, const TCITEM& item)
{
    if ((item.mask & TCIF_TEXT) && item.pszText) bar->setTabText(index, ToQString(item.pszText));
    if (item.mask & TCIF_PARAM) bar->setTabData(index, QVariant::fromValue<qlonglong>(item.lParam));
}
} // namespace

QWidget* TabControl::Create(HWND window, const CREATESTRUCT&, QWidget* parent)
{
    auto* frame = new TabFrame(window, parent);
    // The tabs take the focus and the keys for the control.
    frame->setFocusProxy(frame->bar);
    ControlSupport::Adopt(frame->bar, window);
    return frame;
}

LRESULT TabControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TabFrame* frame = Frame(window);
    if (!frame) return DefWindowProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (ControlSupport::FontMessage(window, message, wParam, &result)) {
        // Passes the frame's font on to the bar, whose height in Layout follows from it.
        frame->bar->setFont(frame->font());
        return result;
    }
    QTabBar* bar = frame->bar;
    const QSignalBlocker blocker(bar);
    const LRESULT answer = Handle(bar, message, wParam, lParam);
    if (Frame(window)) frame->Sync();
    // notHandled is an in-band mark for messages Handle has no case for, so no case may return
    // that value as a real answer.
    return answer == notHandled ? DefWindowProc(window, message, wParam, lParam) : answer;
}

LRESULT TabControl::Handle(QTabBar* bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Meaningful only for the item messages; the rectangle messages cast lParam again for
    // themselves.
    auto* item = reinterpret_cast<TCITEM*>(lParam);
    switch (message) {
    case TCM_GETITEMCOUNT:
        return bar->count();
    case TCM_INSERTITEM: {
        if (!item) return -1;
        // An index past the end appends: with 3 tabs, 10 becomes 3, and 3 is also the returned
        // index.
        const int index = bar->insertTab(std::clamp(static_cast<int>(wParam), 0, bar->count()), QString());
        // Gives the tab a numeric value even when the mask lacks TCIF_PARAM.
        bar->setTabData(index, QVariant::fromValue<qlonglong>(0));
        Put(bar, index, *item);
        return index;
    }
    case TCM_SETITEM:
        if (!item || !Valid(bar, wParam)) return FALSE;
        Put(bar, static_cast<int>(wParam), *item);
        return TRUE;
    case TCM_GETITEM: {
        if (!item || !Valid(bar, wParam)) return FALSE;
        const int index = static_cast<int>(wParam);
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
            const QByteArray text = bar->tabText(index).toUtf8();
            // cchTextMax includes the terminator and is applied to UTF-8 bytes: with 8, at most 7
            // bytes of text are copied and the zero follows them.
            const size_t n =
                std::min(static_cast<size_t>(text.size()), static_cast<size_t>(item->cchTextMax) - 1);
            std::memcpy(item->pszText, text.constData(), n);
            item->pszText[n] = '\0';
        }
        if (item->mask & TCIF_PARAM) item->lParam = static_cast<LPARAM>(bar->tabData(index).toLongLong());
        return TRUE;
    }
    case TCM_DELETEITEM:
        if (!Valid(bar, wParam)) return FALSE;
        bar->removeTab(static_cast<int>(wParam));
        return TRUE;
    case TCM_DELETEALLITEMS:
        while (bar->count())
            bar->removeTab(0);
        return TRUE;
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
        // Selection and focus are one and the same tab here; without tabs the answer is -1.
        return bar->currentIndex();
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
        // Read before the change, because the answer is the tab that was selected until now.
        const int old = bar->currentIndex();
        if (!Valid(bar, wParam)) return -1;
        bar->setCurrentIndex(static_cast<int>(wParam));
        return old;
    }
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !Valid(bar, wParam)) return FALSE;
        *rect = ToRECT(bar->tabRect(static_cast<int>(wParam)));
        return TRUE;
    }
    case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) return 0;
        // Between the window rectangle and the display area lie the tabs and a 2-pixel frame.
        const LONG tabs = bar->sizeHint().height();
        // A wParam of zero turns a window rectangle into the display area, and a non-zero one does
        // the reverse. With tabs 24 high, (0, 0, 200, 100) becomes (2, 26, 198, 98), and the
        // opposite sign leads back to the start.
        const LONG sign = wParam ? -1 : 1;
        rect->left += sign * 2;
        rect->right -= sign * 2;
        rect->top += sign * (tabs + 2);
        rect->bottom -= sign * 2;
        return 0;
    }
    case WM_GETDLGCODE:
        // Asks a dialog to leave the arrow keys to the tabs instead of moving the focus with them.
        return DLGC_WANTARROWS;
    default:
        return notHandled;
    }
}

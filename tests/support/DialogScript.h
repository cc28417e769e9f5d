#pragma once

#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Acts in the modal windows of a test as a person would: each step waits until a window with its
// caption is shown, then acts on it with queued input, so the dialogs run their own loops; the
// next step looks only after that input has been handled. A step
// that never finds its window fails the test after a few seconds and closes what is still open.
class DialogScript : public QObject
{
public:
    using Action = std::function<void(HWND)>;
    struct Step {
        std::string caption;
        Action action;
    };

    explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps))
    {
        clock_.start();
        Post();
    }
    ~DialogScript() override { done_ = true; }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    bool Finished() const { return next_ == steps_.size(); }

    // The newest shown window with the caption, or none.
    static HWND Shown(const std::string& caption)
    {
        const std::vector<HWND> all = WindowTable::Instance().All();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            const auto style = static_cast<DWORD>(GetWindowLong(*it, GWL_STYLE));
            if ((style & WS_CHILD) || !IsWindowVisible(*it)) continue;
            if (Text(*it) == caption) return *it;
        }
        return nullptr;
    }
    static std::string Text(HWND window)
    {
        char text[512] = {};
        GetWindowText(window, text, sizeof text);
        return text;
    }
    // A left click in the middle of the dialog's control.
    static void Click(HWND dialog, int id)
    {
        ClickAt(GetDlgItem(dialog, id), Middle(GetDlgItem(dialog, id)));
    }
    static void ClickAt(HWND window, POINT point)
    {
        SimulateMouse(window, WM_LBUTTONDOWN, point);
        SimulateMouse(window, WM_LBUTTONUP, point);
    }
    static void RightClickAt(HWND window, POINT point)
    {
        SimulateMouse(window, WM_RBUTTONDOWN, point);
        SimulateMouse(window, WM_RBUTTONUP, point);
    }
    static void Key(HWND window, int key)
    {
        SimulateKey(window, key, true);
        SimulateKey(window, key, false);
    }
    static POINT Middle(HWND window)
    {
        RECT r{};
        GetClientRect(window, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

private:
    // Through the queue of posted events, behind the input an action queued and what it posts.
    void Post()
    {
        QMetaObject::invokeMethod(
            this, [this] { Poll(); }, Qt::QueuedConnection);
    }
    void Poll()
    {
        if (done_ || Finished()) return;
        if (settle_ > 0) {
            --settle_;
            return Post();
        }
        const Step& step = steps_[next_];
        // A person acts on a dialog once its popup menu has closed.
        HWND window = QApplication::activePopupWidget() ? nullptr : Shown(step.caption);
        if (window) {
            ++next_;
            clock_.restart();
            // The action only queues input; the next look comes after that input.
            step.action(window);
            settle_ = 3;
            Post();
            return;
        }
        Post();
        if (clock_.elapsed() < 30000) return;
        ADD_FAILURE() << "no window \"" << step.caption << "\" came up";
        done_ = true;
        for (const Step& open : steps_)
            if (HWND window = Shown(open.caption)) EndDialog(window, 2);
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool done_ = false;
    int settle_ = 0;
    QElapsedTimer clock_;
};

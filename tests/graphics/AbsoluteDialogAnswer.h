#pragma once

#include "DatePopupKeys.h"
#include "core/time/Time.h"
#include "dialogs/CYMDSelector.h"
#include "graphics/absolute-constraints/EditAbsoluteConstraintDialog.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace absolute_answer
{
// The text of a date field that shows the day.
inline std::string Shown(const Time& day)
{
    int d = 0, m = 0, y = 0;
    y = day.GetDate(d, m, y);
    CYMDSelector field;
    field.SetDate(d, m, y);
    return FormatDate(d, field.GetMonthName(), y);
}

// While it lives, answers the absolute-constraint dialog as a person would: reads the two dates it
// shows, clicks each field of a step's day and types the day into the date entry that opens (a day
// not set keeps the field), and clicks the step's button. A message box is read and closed, and the next step
// follows in the same dialog.
class AbsoluteDialogAnswer
{
public:
    static constexpr int EarliestField = EditAbsoluteConstraintDialog::EarliestId;
    static constexpr int LatestField = EditAbsoluteConstraintDialog::LatestId;

    struct Step {
        Time earliest;
        Time latest;
        int button;
    };

    explicit AbsoluteDialogAnswer(std::vector<Step> steps) : steps_(std::move(steps))
    {
        previous_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            boxes.emplace_back(text);
            QTimer::singleShot(0, &alive_, [this] { Next(); });
            return IDOK;
        });
        CheckForDialog();
    }
    ~AbsoluteDialogAnswer() { SetMessageBoxAnswerer(previous_); }
    AbsoluteDialogAnswer(const AbsoluteDialogAnswer&) = delete;
    AbsoluteDialogAnswer& operator=(const AbsoluteDialogAnswer&) = delete;

    std::vector<std::string> boxes;
    std::string caption;
    std::string shownEarliest;
    std::string shownLatest;
    bool opened = false;
    // Day.month.year as each date entry showed them when it opened.
    std::vector<std::string> entries;

private:
    // The dialog opens inside a later message.
    void CheckForDialog()
    {
        QTimer::singleShot(0, &alive_, [this] {
            const std::vector<HWND> all = WindowTable::Instance().All();
            const auto found = std::find_if(all.begin(), all.end(), [](HWND window) {
                return IsWindowVisible(window) && GetDlgItem(window, EarliestField) &&
                       GetDlgItem(window, LatestField);
            });
            if (found == all.end()) return CheckForDialog();
            opened = true;
            dialog_ = *found;
            caption = Text(dialog_);
            shownEarliest = Text(GetDlgItem(dialog_, EarliestField));
            shownLatest = Text(GetDlgItem(dialog_, LatestField));
            Next();
        });
    }
    // Each task answers true once done; one that is not yet done is tried again at the next turn of
    // the event loop, as the clicks arrive through the queue.
    using Task = std::function<bool()>;
    void Next()
    {
        if (next_ >= steps_.size()) return;
        const Step step = steps_[next_++];
        tasks_.clear();
        Pick(EarliestField, step.earliest);
        Pick(LatestField, step.latest);
        tasks_.push_back([this, step] {
            Click(GetDlgItem(dialog_, step.button));
            // A button that does not close the dialog leaves it to the next step.
            if (step.button != IDOK && step.button != IDCANCEL)
                QTimer::singleShot(0, &alive_, [this] { Next(); });
            return true;
        });
        waited_.start();
        Run();
    }
    // A loaded machine can take long to open an entry; the limit only guards against a hang, and
    // giving up closes what is open so that the test ends.
    void Run()
    {
        while (!tasks_.empty() && tasks_.front()()) {
            tasks_.erase(tasks_.begin());
            waited_.restart();
        }
        if (tasks_.empty()) return;
        if (waited_.elapsed() > 30000) {
            ADD_FAILURE() << "no date entry opened";
            tasks_.clear();
            if (const HWND entry = Entry()) DestroyWindow(entry);
            EndDialog(dialog_, IDCANCEL);
            return;
        }
        QTimer::singleShot(0, &alive_, [this] { Run(); });
    }
    // Clicks the field, keys to the day in the month calendar it opens and waits for it to close.
    void Pick(int field, const Time& day)
    {
        if (!day.IsSet()) return;
        tasks_.push_back([this, field] {
            Click(GetDlgItem(dialog_, field));
            return true;
        });
        tasks_.push_back([this, day] {
            const CYMDPopUp* popup = date_popup::Shown();
            if (!popup) return false;
            entries.push_back(std::to_string(popup->GetDayIndex() + 1) + "." +
                              std::to_string(popup->GetMonthIndex() + 1) + "." +
                              std::to_string(popup->GetYear()));
            date_popup::Choose(*popup, day);
            return true;
        });
        tasks_.push_back([] { return Entry() == nullptr; });
    }
    static HWND Entry()
    {
        const CYMDPopUp* popup = date_popup::Shown();
        return popup ? popup->GetSafeHwnd() : nullptr;
    }
    static void Click(HWND button)
    {
        RECT r{};
        GetClientRect(button, &r);
        const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        SimulateMouse(button, WM_LBUTTONDOWN, middle);
        SimulateMouse(button, WM_LBUTTONUP, middle);
    }
    static std::string Text(HWND window)
    {
        char text[64] = {};
        GetWindowText(window, text, sizeof text);
        return text;
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<Task> tasks_;
    HWND dialog_ = nullptr;
    MessageBoxAnswerer previous_;
    // Ends the pending looks for the dialog with the answer.
    QElapsedTimer waited_;
    QObject alive_;
};
} // namespace absolute_answer

/*
 * Runs queued steps from a 20 ms timer on the Qt event loop. Do and Await fill steps_ and limits_
 * in parallel, so index next_ finds both a step and its seconds; Start then sets off the timer and
 * the clock. Poll moves next_ on when a step answers true, and hands a late one to GiveUp, which
 * moves next_ past the end so that Finished() holds there too.
 */
#include "StepRunner.h"

#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

StepRunner::StepRunner(std::function<void()> endRun) : endRun_(std::move(endRun))
{
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
}

void StepRunner::Do(std::string what, std::function<void()> action)
{
    // Answering true makes the action run once; its limit only keeps the two vectors aligned.
    steps_.push_back({std::move(what), [action = std::move(action)] {
                          action();
                          return true;
                      }});
    limits_.push_back(30);
}

void StepRunner::Await(std::string what, std::function<bool()> condition, int seconds)
{
    steps_.push_back({std::move(what), std::move(condition)});
    limits_.push_back(seconds);
}

void StepRunner::Start()
{
    clock_.start();
    timer_.start();
}

void StepRunner::Poll()
{
    // A step never runs inside another: a loop that a step's input opened polls again later.
    if (busy_ || Finished()) return;
    busy_ = true;
    const Step& step = steps_[next_];
    // The step is asked before the clock is read, so one that holds at last still passes after its
    // limit; with a limit of 10, a false answer fails it only beyond 10000 ms.
    const bool done = step.done();
    if (done) {
        if (std::getenv("ORIBAST_STEPS")) std::fprintf(stderr, "step done: %s\n", step.what.c_str());
        ++next_;
        // Each limit counts from the end of the step before, including any loop that step ran.
        clock_.restart();
    } else if (clock_.elapsed() > limits_[next_] * 1000LL) {
        GiveUp(step.what);
    }
    busy_ = false;
    // Also reached after GiveUp, so a run that goes on regardless is ended again 30 seconds later.
    if (Finished()) {
        timer_.stop();
        QTimer::singleShot(30000, this, [this] {
            ADD_FAILURE() << "the program did not end after the last step";
            if (endRun_) endRun_();
        });
    }
}

void StepRunner::GiveUp(const std::string& what)
{
    ADD_FAILURE() << "not done in time: " << what;
    if (QWidget* active = QApplication::activeWindow())
        ADD_FAILURE() << "the active window then: \"" << active->windowTitle().toStdString() << "\"";
    else
        ADD_FAILURE() << "no window was active then";
    // Taken before anything is closed, to show the screen the step was stuck on.
    if (const char* shot = std::getenv("ORIBAST_STEPS_SHOT")) [[maybe_unused]]
        const int ignored = std::system(("import -window root " + std::string(shot)).c_str());
    next_ = steps_.size();
    timer_.stop();
    // What is still open goes, so that the loops it runs end.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (HWND window : WindowTable::Instance().All())
        if (IsWindow(window) && !(GetWindowLong(window, GWL_STYLE) & WS_CHILD) && IsWindowVisible(window))
            EndDialog(window, 2);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    if (endRun_) endRun_();
}

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

// Acts as a person at the screen from inside the program's own message loop: each step is tried
// again on every round until it answers that it is done, then the next one follows. Steps send their
// input through the X server and only look at what it did, so the dialogs run their own loops in
// between. A step that is not done in time fails the test, closes what is still open and ends the
// run; so does a run whose loop goes on long after the last step (which should have ended it).
class StepRunner : public QObject
{
public:
    struct Step {
        std::string what;
        std::function<bool()> done;
    };

    // endRun ends the loop the steps run in.
    explicit StepRunner(std::function<void()> endRun);
    // Adds a step that acts once.
    void Do(std::string what, std::function<void()> action);
    // Adds a step that waits until the condition holds.
    void Await(std::string what, std::function<bool()> condition, int seconds = 30);
    void Start();
    bool Finished() const { return next_ >= steps_.size(); }

private:
    void Poll();
    void GiveUp(const std::string& what);

    std::vector<Step> steps_;
    std::vector<int> limits_;
    std::size_t next_ = 0;
    bool busy_ = false;
    QTimer timer_;
    QElapsedTimer clock_;
    std::function<void()> endRun_;
};

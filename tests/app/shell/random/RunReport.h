#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// What a run of the random-gesture driver reports about itself: where it is (for the report of a
// run the sanitizers end), what each step does when ORIBAST_RANDOM_TRACE is set, and the numbers
// the environment asks for.
namespace random_run
{
// "seed S, step N" of the step under way.
std::string& Where();
// A new step: where it is, and nothing done in it yet.
void BeginStep(const std::string& where);
// Prints where the run stopped and what the step had done by then; the sanitizers call it as they
// end the run.
void PrintWhere();
// Until the object goes, a failed assertion (an abort) prints where the run stopped, as above,
// before the program ends.
class AbortReport
{
public:
    AbortReport();
    ~AbortReport();
    AbortReport(const AbortReport&) = delete;
    AbortReport& operator=(const AbortReport&) = delete;

private:
    void (*previous_)(int);
};
// One line of what a step does, kept for the report of a run that stops in the step and, with
// ORIBAST_RANDOM_TRACE set, printed, to find the steps a fault needs.
void Trace(const std::string& what);
bool Tracing();
// The number the variable holds, else the fallback.
unsigned long EnvironmentNumber(const char* name, unsigned long fallback);

// Ends a run that stops moving, a dialog nobody closes or a loop that never ends, with its seed
// and step, instead of holding the machine until the run's time is up.
class Watchdog
{
public:
    explicit Watchdog(unsigned seed);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Step(unsigned long step) { step_ = step; }

private:
    void Watch();

    unsigned seed_;
    std::atomic<unsigned long> step_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};
} // namespace random_run

/*
 * Keeps the current step's name and its traced lines, and prints them when the run aborts.
 * BeginStep clears the lines, Trace adds to them and PrintWhere writes them out. The watchdog's
 * thread aborts a run whose step number stands still, which also sets off the abort report while
 * one is installed.
 */
#include "RunReport.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace random_run
{
std::string& Where()
{
    static std::string where;
    return where;
}

namespace
{
// What the step under way did, in the lines it traced.
std::string& StepLog()
{
    static std::string log;
    return log;
}

extern "C" void PrintWhereAndAbort(int signal)
{
    PrintWhere();
    // With the default action back, the raise ends the process instead of entering this handler
    // again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
} // namespace

void BeginStep(const std::string& where)
{
    Where() = where;
    StepLog().clear();
}

void PrintWhere()
{
    std::fprintf(stderr, "random gestures stopped at %s, after:\n%s", Where().c_str(), StepLog().c_str());
}

AbortReport::AbortReport() : previous_(std::signal(SIGABRT, &PrintWhereAndAbort)) {}

AbortReport::~AbortReport()
{
    std::signal(SIGABRT, previous_);
}

bool Tracing()
{
    static const bool on = std::getenv("ORIBAST_RANDOM_TRACE") != nullptr;
    return on;
}

void Trace(const std::string& what)
{
    StepLog() += "  " + what + "\n";
    if (Tracing()) std::fprintf(stderr, "%s: %s\n", Where().c_str(), what.c_str());
}

unsigned long EnvironmentNumber(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    // Only an unset or empty variable gives the fallback; "12x" gives 12 and "x" gives 0.
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

Watchdog::Watchdog(unsigned seed) : seed_(seed), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    // The lock is released by now; joining while holding it would block Watch for good.
    wake_.notify_one();
    thread_.join();
}

void Watchdog::Watch()
{
    std::unique_lock<std::mutex> lock(mutex_);
    unsigned long seen = step_;
    // Fires 120 to 240 seconds after the last step change, as a change is noticed only at the next
    // wake-up.
    while (!wake_.wait_for(lock, std::chrono::seconds(120), [this] { return done_; })) {
        if (step_ == seen) {
            std::fprintf(stderr, "random gestures hang: seed %u, step %lu\n", seed_, seen);
            std::abort();
        }
        seen = step_;
    }
}
} // namespace random_run

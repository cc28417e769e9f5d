#include "platform/broker/StatementFault.h"

#include <cctype>
#include <csignal>
#include <mutex>
#include <strings.h>
#include <thread>
#include <unistd.h>

namespace
{

struct FaultPlan {
    std::mutex mutex;
    bool armed = false;
    std::thread::id thread;
    unsigned target = 0;
    unsigned counted = 0;
    StatementFaultAction action = StatementFaultAction::Fail;
    std::function<void()> step;
};

FaultPlan& Plan()
{
    static FaultPlan plan;
    return plan;
}

// A creation statement of an existing schema fails anyway and is meant to.
bool IsSchemaStatement(const char* statement)
{
    while (*statement && std::isspace(static_cast<unsigned char>(*statement)))
        ++statement;
    return strncasecmp(statement, "CREATE", 6) == 0 || strncasecmp(statement, "ALTER", 5) == 0;
}

} // namespace

void ArmStatementFault(unsigned n, StatementFaultAction action)
{
    FaultPlan& plan = Plan();
    std::lock_guard lock(plan.mutex);
    plan.armed = true;
    plan.thread = std::this_thread::get_id();
    plan.target = n;
    plan.counted = 0;
    plan.action = action;
}

void ArmStatementStep(unsigned n, std::function<void()> step)
{
    ArmStatementFault(n, StatementFaultAction::Step);
    FaultPlan& plan = Plan();
    std::lock_guard lock(plan.mutex);
    plan.step = std::move(step);
}

void DisarmStatementFault()
{
    FaultPlan& plan = Plan();
    std::lock_guard lock(plan.mutex);
    plan.armed = false;
}

unsigned CountedStatements()
{
    FaultPlan& plan = Plan();
    std::lock_guard lock(plan.mutex);
    return plan.counted;
}

bool StatementFaultDue(const char* statement)
{
    FaultPlan& plan = Plan();
    std::unique_lock lock(plan.mutex);
    if (!plan.armed || plan.thread != std::this_thread::get_id() || IsSchemaStatement(statement))
        return false;
    if (++plan.counted != plan.target) return false;
    if (plan.action == StatementFaultAction::Kill) kill(getpid(), SIGKILL);
    if (plan.action == StatementFaultAction::Fail) return true;
    std::function<void()> step = std::move(plan.step);
    plan.step = nullptr;
    lock.unlock();
    step();
    return false;
}

#include "platform/broker/StatementRecorder.h"

#include <atomic>

namespace
{
std::atomic<StatementRecorder*>& Active()
{
    static std::atomic<StatementRecorder*> recorder{nullptr};
    return recorder;
}
} // namespace

void SetStatementRecorder(StatementRecorder* recorder)
{
    Active() = recorder;
}

StatementRecorder* ActiveStatementRecorder()
{
    return Active().load(std::memory_order_relaxed);
}

/*
 * Keeps a list of the live brokers for each thread, newest last, through which a binding reaches
 * its broker's statements. A broker stays listed until its destructor runs, not only during
 * construction.
 */
#include "platform/broker/BrokerStack.h"

#include "platform/broker/Broker.h"
#include "platform/broker/BrokerStatements.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<Broker*>& Live()
{
    thread_local std::vector<Broker*> brokers;
    return brokers;
}
} // namespace

void BrokerStack::Push(Broker* broker)
{
    Live().push_back(broker);
}

void BrokerStack::Pop(Broker* broker)
{
    auto& live = Live();
    auto it = std::find(live.rbegin(), live.rend(), broker);
    // The search runs from the newest end, and brokers may go in any order. next(it).base() is the
    // forward iterator to the element found.
    if (it != live.rend()) live.erase(std::next(it).base());
}

Broker* BrokerStack::Top()
{
    auto& live = Live();
    return live.empty() ? nullptr : live.back();
}

void BrokerStack::Attach(Broker* broker, BufferBase* binding)
{
    broker->statements_->Attach(binding);
}

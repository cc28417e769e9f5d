/*
 * Links a protocol and its subscribers both ways: each side lists the other, and Register,
 * Unregister and End change both lists together. Each side's destructor undoes the links still
 * standing.
 */
#include "interaction/stamping/StampProtocol.h"

#include "interaction/stamping/ProtocolSubscriber.h"

#include <algorithm>
#include <utility>

StampProtocol::~StampProtocol()
{
    End();
}

void StampProtocol::Register(ProtocolSubscriber* subscriber)
{
    if (!subscriber || ended_) return;
    if (std::find(subscribers_.begin(), subscribers_.end(), subscriber) != subscribers_.end()) return;
    subscribers_.push_back(subscriber);
    subscriber->protocols_.push_back(this);
    subscriber->ProtocolStarted();
}

void StampProtocol::Unregister(ProtocolSubscriber* subscriber)
{
    std::erase(subscribers_, subscriber);
    if (subscriber) std::erase(subscriber->protocols_, this);
}

void StampProtocol::End()
{
    if (ended_) return;
    // Set before anyone is told, so a Register or End called from ProtocolEnded does nothing.
    ended_ = 1;
    // A subscriber told may go away meanwhile: the list is taken first.
    for (ProtocolSubscriber* subscriber : std::exchange(subscribers_, {})) {
        std::erase(subscriber->protocols_, this);
        subscriber->ProtocolEnded();
    }
}

#pragma once

#include <vector>

class ProtocolSubscriber;

// The subject of one stamper: subscribers register with it while it stamps and are told when it
// ends. It ends once, at the latest when it goes.
class StampProtocol
{
public:
    StampProtocol() = default;
    StampProtocol(const StampProtocol&) = delete;
    StampProtocol& operator=(const StampProtocol&) = delete;
    ~StampProtocol();

    // Appends the subscriber and tells it the protocol started; nothing once ended or when it is
    // registered already.
    void Register(ProtocolSubscriber* subscriber);
    void Unregister(ProtocolSubscriber* subscriber);
    // Every subscriber forgets the protocol and is told it ended.
    void End();

    int IsEnded() const { return ended_; }
    const std::vector<ProtocolSubscriber*>& GetSubscribers() const { return subscribers_; }

private:
    std::vector<ProtocolSubscriber*> subscribers_; // not owned
    int ended_ = 0;
};

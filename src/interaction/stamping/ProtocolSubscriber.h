#pragma once

#include <vector>

class StampProtocol;

// Observes stamping protocols: told when it registers with a running protocol and when that
// protocol ends. One subscriber may follow the protocols of several stamping views at once; it
// leaves every one of them when it goes.
class ProtocolSubscriber
{
public:
    ProtocolSubscriber() = default;
    ProtocolSubscriber(const ProtocolSubscriber&) = delete;
    ProtocolSubscriber& operator=(const ProtocolSubscriber&) = delete;
    virtual ~ProtocolSubscriber();

    virtual void ProtocolStarted() {}
    virtual void ProtocolEnded() {}

    // The protocols it follows, in registration order.
    const std::vector<StampProtocol*>& GetProtocols() const { return protocols_; }

private:
    friend class StampProtocol;

    std::vector<StampProtocol*> protocols_; // not owned
};

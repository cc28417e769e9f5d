#include "interaction/stamping/StampProtocol.h"
#include "interaction/stamping/ProtocolSubscriber.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Notes what it is told, under its name, in one log shared by all.
class Listener : public ProtocolSubscriber
{
public:
    Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void ProtocolStarted() override { log_.push_back(name_ + " started"); }
    void ProtocolEnded() override { log_.push_back(name_ + " ended"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(StampProtocolTest, SubscribersAreToldTheStartAtOnceAndTheEndInSubscriptionOrder)
{
    std::vector<std::string> log;
    Listener first("first", log), second("second", log);
    {
        StampProtocol protocol;
        protocol.Register(&first);
        protocol.Register(&second);
        // A second registration is not a second subscriber.
        protocol.Register(&first);
        EXPECT_EQ(protocol.GetSubscribers().size(), 2u);
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"first started", "second started", "first ended", "second ended"}));
    EXPECT_TRUE(first.GetProtocols().empty());
    EXPECT_TRUE(second.GetProtocols().empty());
}

// A catalogue closed while stamping leaves every protocol it follows, so the later end calls no
// one; one destroyed after the end touches nothing; an end without subscribers tells no one.
TEST(StampProtocolTest, ASubscriberThatGoesFirstIsNotCalledLater)
{
    std::vector<std::string> log;
    auto one = std::make_unique<StampProtocol>();
    auto other = std::make_unique<StampProtocol>();
    auto closed = std::make_unique<Listener>("closed", log);
    auto late = std::make_unique<Listener>("late", log);
    one->Register(closed.get());
    other->Register(closed.get());
    one->Register(late.get());
    closed.reset();
    EXPECT_EQ(one->GetSubscribers().size(), 1u);
    EXPECT_TRUE(other->GetSubscribers().empty());
    log.clear();
    one.reset();
    other.reset();
    EXPECT_EQ(log, std::vector<std::string>{"late ended"});
    late.reset();
    EXPECT_EQ(log, std::vector<std::string>{"late ended"});
}

TEST(StampProtocolTest, AnEndedProtocolTakesNoSubscriber)
{
    std::vector<std::string> log;
    Listener listener("listener", log);
    StampProtocol protocol;
    protocol.End();
    protocol.Register(&listener);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(listener.GetProtocols().empty());
}
} // namespace

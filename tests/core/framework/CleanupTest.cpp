/*
 * Checks that RunCleanup calls the registered clients newest first and that a client is registered
 * for as long as it lives. Each client appends a letter to one shared string, which then spells
 * the order of the calls. The string outlives the tests, so each clears it first.
 */
#include "core/framework/CleanupClient.h"
#include "core/framework/Singelton.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string& Order()
{
    static std::string order;
    return order;
}

class Client : public CleanupClient
{
public:
    explicit Client(char name) : name_(name) {}
    ~Client() = default;
    void Cleanup() override { Order() += name_; }

private:
    char name_;
};

// A singleton that is also a cleanup client, built only when asked for.
class Lazy : public Singelton<Lazy>, public CleanupClient
{
public:
    static Lazy& Instance()
    {
        // Built on the first call, which is when it joins the cleanup list; being static, it stays
        // there until the process ends.
        static Lazy lazy;
        ++built;
        return lazy;
    }
    void Cleanup() override { Order() += 'L'; }
    static inline int built = 0;

private:
    Lazy() = default;
};
} // namespace

TEST(Cleanup, LastRegisteredFirst)
{
    Order().clear();
    {
        Client a('A'), b('B'), c('C');
        EXPECT_EQ(RunCleanup(), 0);
        EXPECT_EQ(Order(), "CBA");
        // The list is not emptied: a second run reaches everyone again.
        RunCleanup();
        EXPECT_EQ(Order(), "CBACBA");
    }
    Order().clear();
    RunCleanup();
    EXPECT_EQ(Order(), "");
}

TEST(Cleanup, ASingletonNeverAskedForIsNeverCleaned)
{
    Order().clear();
    RunCleanup();
    EXPECT_EQ(Order().find('L'), std::string::npos);
    EXPECT_EQ(Lazy::built, 0);
    Lazy::Instance();
    Client late('Z');
    RunCleanup();
    // Z registered after the singleton and is therefore cleaned before it.
    EXPECT_EQ(Order(), "ZL");
}

TEST(Cleanup, AClientLeavingDuringTheCleanupIsSkipped)
{
    Order().clear();
    struct Killer : CleanupClient {
        std::unique_ptr<Client>* victim;
        void Cleanup() override
        {
            Order() += 'K';
            victim->reset();
        }
    };
    auto victim = std::make_unique<Client>('V');
    Killer killer;
    killer.victim = &victim;
    RunCleanup();
    // The killer registered last, so it runs first and the victim is gone before its turn. The
    // whole string is not compared, since the singleton may already exist and add its L.
    EXPECT_EQ(Order().substr(0, 1), "K");
    EXPECT_EQ(Order().find('V'), std::string::npos);
}

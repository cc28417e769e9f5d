/*
 * Checks the counted use of the one server of the process. A start that returns 1 takes a use,
 * ReleaseServer gives one back, and the last release stops and removes the server. Each test
 * therefore has to balance its starts and releases, and the fixture gives back whatever an aborted
 * test still holds. Ports, the options and the candidate register are looked at from outside to
 * show which calls had an effect.
 */
#include "ServiceTestSupport.h"

#include "app/settings/Options.h"
#include "service/HTTPServer.h"
#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"
#include "service/Socket.h"
#include "service/UpdateCandidateRegister.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{

// True once the server reads as running, which is when its first worker has entered.
bool BecomesRunning()
{
    auto start = std::chrono::steady_clock::now();
    // The workers enter on their own threads, so the state can still read false just after
    // StartServer returned 1.
    while (!IsServerRunning() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::yield();
    return IsServerRunning();
}

// Built during static initialisation, which works in any order because Answer uses nothing but its
// arguments.
const std::string ListAnswer = Answer("HTTP/1.0 200 OK", "text/plain", "Big+Echo+Notify+Echo");

class ServerUseTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // A failed ASSERT skips the releases of its test, and the server would live on into the
        // next one. Several uses may be open, hence the loop.
        while (HTTPServer::Exists())
            ReleaseServer();
    }
    HTTPServiceContextProvider* provider = GetOribastContextProvider();
};

TEST_F(ServerUseTest, TheLastUseStopsTheServer)
{
    int port = FreePort();
    ASSERT_EQ(StartServer("127.0.0.1", port, provider), 1);
    EXPECT_TRUE(BecomesRunning());
    // The second start asks for another port, yet only the count goes from 1 to 2; the server
    // stays on the first port.
    int otherPort = FreePort();
    ASSERT_EQ(StartServer("127.0.0.1", otherPort, provider), 1) << "a second use changes nothing else";
    EXPECT_EQ(Get(port, "/RequestServiceList"), ListAnswer);
    EXPECT_EQ(ListeningAddress(otherPort), "");
    ReleaseServer();
    EXPECT_TRUE(IsServerRunning());
    EXPECT_EQ(Get(port, "/RequestServiceList"), ListAnswer);
    ReleaseServer();
    EXPECT_FALSE(IsServerRunning());
    EXPECT_FALSE(HTTPServer::Exists());
    EXPECT_EQ(Get(port, "/RequestServiceList"), "") << "nothing listens any more";
    ReleaseServer(); // at 0 without a server: nothing
    EXPECT_FALSE(HTTPServer::Exists());
}

TEST_F(ServerUseTest, EveryStartRegistersTheServiceLibrariesAgain)
{
    // The register lives as long as the process and may hold entries of other tests, so only the
    // growth is checked.
    std::size_t before = GetUpdateCandidateRegister().Candidates().size();
    for (int i = 0; i < 3; ++i) {
        int port = FreePort();
        ASSERT_EQ(StartServer("127.0.0.1", port, provider), 1);
        // No wait for the running state is needed: the port already listens, and the connection
        // queues until a worker takes it.
        EXPECT_EQ(Get(port, "/Echo?w=again"), Answer("HTTP/1.0 200 OK", "text/plain", "Oribast again 1"));
        ReleaseServer();
    }
    std::vector<UpdateCandidate> candidates = GetUpdateCandidateRegister().Candidates();
    ASSERT_EQ(candidates.size(), before + 3) << "one per start, duplicates kept";
    EXPECT_EQ(candidates.back().ProductId(), "echo");
    EXPECT_EQ(candidates.back().GetTime(), Time(9000, 3600));
}

TEST_F(ServerUseTest, BindFailureTakesNoUse)
{
    // Holds the very address and port the server is given, so its bind has to fail.
    Socket occupant;
    int port = FreePort();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_TRUE(occupant.Bind(address) && occupant.Listen());

    EXPECT_EQ(StartServer("127.0.0.1", port, provider), 0);
    EXPECT_FALSE(IsServerRunning());
    EXPECT_FALSE(HTTPServer::Exists());
    EXPECT_EQ(StartServer("not an address", FreePort(), provider), 0);
    EXPECT_FALSE(HTTPServer::Exists());

    int freePort = FreePort();
    // One start and one release have to end at 0. Had a failed start been counted, the server
    // would still exist after this release.
    ASSERT_EQ(StartServer("127.0.0.1", freePort, provider), 1);
    ReleaseServer();
    EXPECT_FALSE(HTTPServer::Exists()) << "the failed starts left no use behind";
}

TEST_F(ServerUseTest, StartsFromTheSettingsOnTheSetAddress)
{
    // These options are shared by the process, so the switch is turned off again at the end of the
    // test.
    Options& options = GetOptions();
    int port = FreePort();
    options.SetServerAddress("127.0.0.1");
    options.SetServerPort(port);
    options.SetServerRunning(0);
    EXPECT_EQ(StartServerIfEnabled(provider), 0);
    EXPECT_FALSE(HTTPServer::Exists());

    options.SetServerRunning(1);
    ASSERT_EQ(StartServerIfEnabled(provider), 1);
    EXPECT_TRUE(BecomesRunning());
    EXPECT_EQ(ListeningAddress(port), "0100007F") << "not every interface";
    EXPECT_EQ(Get(port, "/RequestServiceList"), ListAnswer);
    // Takes a second use of the running server, which is why two releases follow.
    ASSERT_EQ(AcquireServer(provider), 1);
    ReleaseServer();
    ReleaseServer();
    EXPECT_FALSE(HTTPServer::Exists());
    options.SetServerRunning(0);
}

TEST_F(ServerUseTest, RestartOnTheSamePortRightAfterServing)
{
    int port = FreePort();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(StartServer("127.0.0.1", port, provider), 1) << "run " << i;
        // The server closes first, so its side of the connection can linger in TIME_WAIT; the next
        // round has to bind the port all the same.
        EXPECT_EQ(Get(port, "/RequestServiceList"), ListAnswer);
        ReleaseServer();
    }
}

} // namespace

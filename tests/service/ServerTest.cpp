/*
 * Drives HTTPServerImpl over real loopback connections and compares its answers byte for byte with
 * the text the support helpers build. The fixture starts a fresh server with ten workers on a free
 * port before each test body; a test that needs another provider or service folder resets that
 * server and calls Start again. Client threads only read the port and talk through sockets, so the
 * server can be stopped or destroyed while they run. The lifetime tests at the end build their
 * servers directly, to cover starting, stopping and failing to bind.
 */
#include "ServiceTestSupport.h"
#include "TempFolder.h"

#include "service/ChangeQueues.h"
#include "service/HTTPHeaderFields.h"
#include "service/HTTPServerImpl.h"
#include "service/OribastContextProvider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The elapsed-time checks below are multiples of this value, so raising it slows the deadline
// cases and loosens their bounds together.
constexpr int TestTimeoutMs = 300;
// Compared as a whole, so the order counts and Echo has to appear twice: the list keeps
// duplicates.
const std::string ServiceList = "Big+Echo+Notify+Echo";

std::string EchoAnswer(const std::string& body)
{
    return Answer("HTTP/1.0 200 OK", "text/plain", body);
}

// A server on a free port of 127.0.0.1 with the test services and a short connection time-out.
class ServerTest : public ::testing::Test
{
protected:
    // ASSERT_TRUE leaves only this function. When SetUp made the call, the fatal failure also
    // keeps the test body from running.
    void Start(HTTPServiceContextProvider* provider = GetOribastContextProvider(),
               const std::string& folder = ServiceFolder())
    {
        port = FreePort();
        server = std::make_unique<HTTPServerImpl>("127.0.0.1", port, provider, folder, TestTimeoutMs);
        ASSERT_TRUE(server->IsListening());
        server->CreateWorkers(10);
    }
    void SetUp() override { Start(); }

    int port = 0;
    std::unique_ptr<HTTPServerImpl> server;
};

TEST_F(ServerTest, CurlGetsTheServiceListByteForByte)
{
    // An independent client checks the wire format. With -i the head is part of the output, so it
    // can be compared with a whole Answer, and --max-time turns a hanging server into a non-zero
    // exit status.
    std::string command =
        "curl -s -i --http1.0 --max-time 20 http://127.0.0.1:" + std::to_string(port) + "/RequestServiceList";
    FILE* curl = popen(command.c_str(), "r");
    ASSERT_NE(curl, nullptr);
    std::string output;
    char buffer[1024];
    std::size_t n;
    // The pipe may hand over the output in pieces, so it is read to its end before pclose collects
    // curl's exit status.
    while ((n = fread(buffer, 1, sizeof buffer, curl)) > 0)
        output.append(buffer, n);
    EXPECT_EQ(pclose(curl), 0);
    EXPECT_EQ(output, Answer("HTTP/1.0 200 OK", "text/plain", ServiceList));
}

TEST_F(ServerTest, RequestsReachTheirServiceOrGetNotFound)
{
    // The letters run from a to z and start over: 5000 is 192 * 26 + 8, so the text ends in "h". A
    // lost or repeated block would break the pattern.
    std::string big;
    for (int i = 0; i < 5000; ++i)
        big += static_cast<char>('a' + i % 26);
    // The query is not part of the service name, and names are case-sensitive. Echo answers a GET
    // with the provider's name, the first word of w and the number of words, so w=hi+there gives
    // "Oribast hi 2".
    struct Case {
        std::string request;
        std::string answer;
    } cases[] = {
        {"GET /RequestServiceList HTTP/1.0\r\n\r\n", EchoAnswer(ServiceList)},
        {"GET /RequestServiceList?x=1 HTTP/1.0\r\nHost: a\r\n\r\n", EchoAnswer(ServiceList)},
        {"HEAD /RequestServiceList HTTP/1.0\r\n\r\n", NotFound()},
        {"GET /Nothing HTTP/1.0\r\n\r\n", NotFound()},
        {"GET /echo HTTP/1.0\r\n\r\n", NotFound()},
        {"GET / HTTP/1.0\r\n\r\n", NotFound()},
        {"GET /Echo?w=hi+there HTTP/1.0\r\n\r\n", EchoAnswer("Oribast hi 2")},
        {"GET /Echo?refuse=1 HTTP/1.0\r\n\r\n", NotFound()},
        {"GET /Echo?status=202&w=x HTTP/1.0\r\n\r\n",
         Answer("HTTP/1.0 202 Accepted", "text/plain", "Oribast x 1")},
        {"POST /Echo HTTP/1.0\r\nContent-Length: 5\r\n\r\nhello", EchoAnswer("hello")},
        {"GET /Big?n=5000 HTTP/1.0\r\n\r\n", EchoAnswer(big)},
    };
    // The sending side stays open, so the server has to find the end of each request from its head
    // and Content-Length, not from the end of input.
    for (const Case& c : cases)
        EXPECT_EQ(Exchange(port, c.request, false), c.answer) << c.request;
}

TEST_F(ServerTest, MalformedRequestsGetTheirAnswerOrAQuietCloseAndServingGoesOn)
{
    // Each field line has 9 + 100 + 2 = 111 bytes, so the loop ends at most 111 bytes past the
    // bound.
    std::string manyFields;
    while (manyFields.size() <= MaxHeaderBytes)
        manyFields += "X-Field: " + std::string(100, 'v') + "\r\n";
    // closeSending decides whether the server meets the end of input or has to wait for its
    // deadline: the same bare line feeds get a 404 when closed and silence when kept open. Input
    // that ends inside a field line is still served, while input that ends right after a complete
    // one is not.
    struct Case {
        const char* name;
        std::string request;
        bool closeSending;
        std::string answer;
    } cases[] = {
        {"no carriage return", "GET /RequestServiceList HTTP/1.0", true, NotFound()},
        {"bare line feeds", "GET /RequestServiceList HTTP/1.0\n\n", true, NotFound()},
        {"bare line feeds, kept open past the deadline", "GET /RequestServiceList HTTP/1.0\n\n", false, ""},
        {"line too long", "GET /" + std::string(2000, 'a') + " HTTP/1.0\r\n\r\n", false, ""},
        {"header beyond its bound", "GET /RequestServiceList HTTP/1.0\r\n" + manyFields + "\r\n", false, ""},
        {"unknown method counts as GET", "BREW /RequestServiceList HTTP/1.0\r\n\r\n", false,
         EchoAnswer(ServiceList)},
        {"unknown method, unknown path", "BREW /pot HTTP/1.0\r\n\r\n", false, NotFound()},
        {"closed before the empty line", "GET /RequestServiceList HTTP/1.0\r\n", true, ""},
        {"closed inside a field line", "GET /RequestServiceList HTTP/1.0\r\nHost: x", true,
         EchoAnswer(ServiceList)},
        {"nothing sent, closed", "", true, ""},
        {"nothing sent, kept open", "", false, ""},
        {"binary junk", std::string("\0\x01\xff\r\n\r\n", 7), false, NotFound()},
    };
    for (const Case& c : cases) {
        auto start = Clock::now();
        EXPECT_EQ(Exchange(port, c.request, c.closeSending), c.answer) << c.name;
        // A case kept open may use up the full 300 ms; 3000 ms leaves room for a slow machine and
        // still lies far below the 20 s receive limit in Exchange.
        EXPECT_LT(Clock::now() - start, milliseconds(10 * TestTimeoutMs)) << c.name;
        EXPECT_EQ(Get(port, "/RequestServiceList"), EchoAnswer(ServiceList)) << "after " << c.name;
    }
}

TEST_F(ServerTest, IdleConnectionsHoldNoWorkerLongerThanTheTimeOut)
{
    // As many silent connections as Start creates workers, so the next request finds none free.
    std::vector<int> idle;
    for (int i = 0; i < 10; ++i) {
        idle.push_back(Connect(port));
        ASSERT_GE(idle.back(), 0);
    }
    auto start = Clock::now();
    // This request is queued until the time-out frees a worker, after about 300 ms; the bound is
    // 1500 ms.
    EXPECT_EQ(Get(port, "/Echo?w=eleventh"), EchoAnswer("Oribast eleventh 1"));
    EXPECT_LT(Clock::now() - start, milliseconds(5 * TestTimeoutMs));
    for (int handle : idle) {
        EXPECT_EQ(ReadAll(handle, 10 * TestTimeoutMs), "") << "closed without an answer";
        char byte;
        EXPECT_LE(recv(handle, &byte, 1, MSG_DONTWAIT), 0) << "the server closed it";
        close(handle);
    }
}

TEST_F(ServerTest, ManyConcurrentRequestsAllGetCompleteAnswers)
{
    // Twice as many clients as workers, so requests have to queue as well as run side by side.
    constexpr int Clients = 20, PerClient = 10;
    std::atomic<int> complete{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < PerClient; ++i) {
                // The word is unique to the request, such as 3_7 for client 3 and request 7, so an
                // answer delivered to the wrong client does not count.
                std::string word = std::to_string(c) + "_" + std::to_string(i);
                if (Get(port, "/Echo?w=" + word) == EchoAnswer("Oribast " + word + " 1")) ++complete;
            }
        });
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(complete.load(), Clients * PerClient);
}

TEST_F(ServerTest, StopWhileRequestsRunEndsCleanly)
{
    std::atomic<bool> stopping{false};
    std::atomic<int> answered{0}, torn{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c)
        clients.emplace_back([&] {
            for (int i = 0; i < 2000 && !stopping; ++i) {
                std::string answer = Get(port, "/Big?n=3000");
                // An empty answer is a refused connection or one closed unanswered, which a stop
                // may cause. Only a partial answer counts as torn.
                if (answer.empty()) continue;
                if (answer.size() == EchoAnswer(std::string(3000, 'x')).size())
                    ++answered;
                else
                    ++torn;
            }
        });
    // Leaves a request without its closing empty line, so Stop may also meet a worker that is
    // waiting for input.
    int halfSent = Connect(port);
    send(halfSent, "GET /Echo HTTP/1.0\r\n", 20, 0);
    auto start = Clock::now();
    // Lets traffic build up first, so that the stop falls among running requests; the 20 seconds
    // keep a dead server from hanging the test.
    while (answered < 50 && Clock::now() - start < std::chrono::seconds(20))
        std::this_thread::yield();
    start = Clock::now();
    server->Stop();
    EXPECT_LT(Clock::now() - start, milliseconds(10 * TestTimeoutMs));
    EXPECT_FALSE(server->IsRunning());
    // The clients are still connecting here and get refusals from now on. They read the fixture's
    // port, which outlives the server.
    server.reset();
    stopping = true;
    for (auto& client : clients)
        client.join();
    close(halfSent);
    EXPECT_GE(answered.load(), 50);
    EXPECT_EQ(torn.load(), 0) << "every answer is whole or none";
}

TEST_F(ServerTest, IdsPushedByServicesArriveInOrder)
{
    // The queue belongs to the process, not to a server, so ids left by earlier tests are drained
    // first; 0 means that it is empty.
    while (TakeChangedObjectId() != 0) {
    }
    EXPECT_EQ(Get(port, "/Notify?id=11+12+13"), EchoAnswer("queued"));
    std::vector<std::thread> clients;
    // Each client sends its next id only after the previous answer. Ids of one hundred, such as
    // 201 to 210, therefore keep their order while the hundreds may interleave.
    for (int c = 1; c <= 4; ++c)
        clients.emplace_back([&, c] {
            for (int i = 1; i <= 10; ++i)
                Get(port, "/Notify?id=" + std::to_string(c * 100 + i));
        });
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(TakeChangedObjectId(), 11);
    EXPECT_EQ(TakeChangedObjectId(), 12);
    EXPECT_EQ(TakeChangedObjectId(), 13);
    // Indexed by the hundred of the id: 203 belongs to slot 2 and must follow 202. Slot 0 only
    // fills the gap.
    int last[5] = {0, 100, 200, 300, 400};
    int count = 0;
    for (int id; (id = TakeChangedObjectId()) != 0; ++count) {
        EXPECT_EQ(id, last[id / 100] + 1);
        last[id / 100] = id;
    }
    EXPECT_EQ(count, 40);
}

TEST_F(ServerTest, ServerWithoutProviderUsesTheNullProvider)
{
    // Start builds the new server before its assignment would destroy the old one, so the old one
    // is ended first.
    server.reset();
    Start(nullptr);
    EXPECT_EQ(Get(port, "/Echo?w=a"), EchoAnswer("NullHost a 1"));
    EXPECT_EQ(Get(port, "/Notify?id=1"), NotFound()) << "no context to notify";
}

TEST_F(ServerTest, ServiceListIsEmptyWithoutLibraries)
{
    server.reset();
    TempFolder empty;
    Start(GetOribastContextProvider(), empty.Path());
    // The list itself is still answered with 200 and an empty body, so it does not come from a
    // library, unlike Echo.
    EXPECT_EQ(Get(port, "/RequestServiceList"), EchoAnswer(""));
    EXPECT_EQ(Get(port, "/Echo"), NotFound());
}

TEST_F(ServerTest, ListensOnlyOnItsAddress)
{
    // The table shows the address bytes in reverse on a little-endian machine: 7F 00 00 01 reads
    // as 0100007F. A listener on every interface would read 00000000.
    EXPECT_EQ(ListeningAddress(port), "0100007F");
}

TEST(ServerLifetimeTest, StartAndStopAtOnceAreSafe)
{
    for (int i = 0; i < 20; ++i) {
        HTTPServerImpl server("127.0.0.1", FreePort(), nullptr, "/nonexistent", TestTimeoutMs);
        ASSERT_TRUE(server.IsListening());
        // Even rounds destroy a server that never had workers; odd rounds stop workers that may
        // hardly have begun.
        if (i % 2) server.CreateWorkers(10);
    }
}

TEST(ServerLifetimeTest, BindFailureIsReported)
{
    int port = FreePort();
    HTTPServerImpl first("127.0.0.1", port, nullptr, "/nonexistent", TestTimeoutMs);
    ASSERT_TRUE(first.IsListening());
    HTTPServerImpl second("127.0.0.1", port, nullptr, "/nonexistent", TestTimeoutMs);
    EXPECT_FALSE(second.IsListening());
    EXPECT_FALSE(HTTPServerImpl("no address", FreePort(), nullptr, "/nonexistent").IsListening());
    // 70000 does not fit 16 bits and would wrap to 4464, so the server has to refuse it instead of
    // listening there.
    EXPECT_FALSE(HTTPServerImpl("127.0.0.1", 70000, nullptr, "/nonexistent").IsListening());
}

} // namespace

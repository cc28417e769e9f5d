#include "ServiceTestSupport.h"

#include "service/HTTPRequestHeader.h"
#include "service/HTTPServerImpl.h"
#include "service/HTTPService.h"
#include "service/HTTPServiceContextProvider.h"
#include "service/OribastContextProvider.h"
#include "service/OribastServiceContext.h"
#include "service/UpdateCandidateRegister.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int Workers = 10;
constexpr int TimeoutMs = 300;

// A server on a free port of 127.0.0.1 without libraries; a test registers its own services
// before the workers start.
struct TestServer {
    explicit TestServer(int timeoutMs = TimeoutMs)
        : port(FreePort()), server("127.0.0.1", port, GetOribastContextProvider(), "/nonexistent", timeoutMs)
    {
    }
    void Run() { server.CreateWorkers(Workers); }

    int port;
    HTTPServerImpl server;
};

// Counts the requests that reached their service, so a client can wait until its own did.
class Arrivals
{
public:
    void Arrive()
    {
        {
            std::lock_guard lock(mutex_);
            ++arrived_;
        }
        changed_.notify_all();
    }

    // Connects and sends the request, then waits until it reached its service: the handle, or -1
    // when it did not in time. The next client connects only then, so no connection waits in
    // the listening queue while a worker is free.
    int ConnectArrived(int port, const std::string& request)
    {
        int handle = Connect(port);
        send(handle, request.data(), request.size(), MSG_NOSIGNAL);
        std::unique_lock lock(mutex_);
        int count = ++connected_;
        changed_.wait_for(lock, std::chrono::seconds(5), [&] { return arrived_ >= count; });
        return arrived_ >= count ? handle : -1;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    int connected_ = 0;
};

const std::string HoldRequest = "POST /Hold HTTP/1.0\r\nContent-Length: 100\r\n\r\n";

// POST Hold: arrives, then reads a body of 100 bytes.
class HoldService final : public HTTPService
{
public:
    explicit HoldService(Arrivals& arrivals) : arrivals_(arrivals) {}
    int Accept(HTTPServiceContextProvider*, HTTPRequestHeader*) override { return 1; }
    void ReadRequest(std::iostream* stream) override
    {
        arrivals_.Arrive();
        char body[100];
        stream->read(body, sizeof body);
    }
    void Finish() override {}
    int ContentLength() override { return 0; }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream*) override {}

private:
    Arrivals& arrivals_;
};

// GET Flood: arrives, then writes far more than a socket holds.
class FloodService final : public HTTPService
{
public:
    explicit FloodService(Arrivals& arrivals) : arrivals_(arrivals) {}
    int Accept(HTTPServiceContextProvider*, HTTPRequestHeader*) override { return 1; }
    void Finish() override {}
    int ContentLength() override { return Chunks * static_cast<int>(sizeof chunk_); }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream* stream) override
    {
        arrivals_.Arrive();
        for (int i = 0; i < Chunks && *stream; ++i)
            stream->write(chunk_, sizeof chunk_);
    }

private:
    static constexpr int Chunks = 1024;
    Arrivals& arrivals_;
    char chunk_[64 * 1024] = {};
};

// Sends the text a byte at a time. Between bytes it waits on its own socket, so it learns of
// the server's close at once. Answers whether the server closed the connection before the text
// was out, and what it sent before the close (nothing is expected).
bool Trickle(int handle, const std::string& text, std::string& received)
{
    for (char byte : text) {
        if (send(handle, &byte, 1, MSG_NOSIGNAL) != 1) return true;
        pollfd socket{handle, POLLIN, 0};
        if (poll(&socket, 1, 50) > 0) {
            received = ReadAll(handle, 1000);
            return true;
        }
    }
    return false;
}

TEST(SlowClientTest, TricklingClientsAreCutAtTheDeadlineAndAWellBehavedOneIsServed)
{
    Arrivals arrivals;
    HoldService hold(arrivals);
    TestServer test;
    test.server.Registry().Register(HttpPost, "Hold", &hold);
    test.Run();
    // Ten trickle their bodies and hold every worker; the eleventh trickles its head.
    constexpr int Tricklers = Workers + 1;
    std::vector<int> handles;
    for (int i = 0; i < Workers; ++i) {
        handles.push_back(arrivals.ConnectArrived(test.port, HoldRequest));
        ASSERT_GE(handles.back(), 0);
    }
    handles.push_back(Connect(test.port));
    bool closed[Tricklers] = {};
    std::string received[Tricklers];
    std::vector<std::thread> tricklers;
    for (int i = 0; i < Tricklers; ++i)
        tricklers.emplace_back([&, i] {
            std::string text =
                i < Workers ? std::string(100, 'b') : "GET /RequestServiceList?w=" + std::string(100, 'a');
            closed[i] = Trickle(handles[i], text, received[i]);
        });

    // Queued behind all of them: it waits at most for one deadline to free a worker.
    auto start = Clock::now();
    EXPECT_EQ(Get(test.port, "/RequestServiceList"), Answer("HTTP/1.0 200 OK", "text/plain", ""));
    EXPECT_LT(Clock::now() - start, milliseconds(TimeoutMs + 700));

    for (auto& trickler : tricklers)
        trickler.join();
    for (int i = 0; i < Tricklers; ++i) {
        EXPECT_TRUE(closed[i]) << "trickler " << i << " still held its worker";
        EXPECT_EQ(received[i], "") << "closed without an answer";
        close(handles[i]);
    }
}

TEST(SlowClientTest, StopEndsTheRequestsOfBusyWorkersAtOnce)
{
    Arrivals arrivals;
    HoldService hold(arrivals);
    FloodService flood(arrivals);
    // A time-out far beyond the bound below: only the stop can free the workers in time.
    TestServer test(5000);
    test.server.Registry().Register(HttpPost, "Hold", &hold);
    test.server.Registry().Register(HttpGet, "Flood", &flood);
    test.Run();
    // Nine wait for their request bodies, one writes to a client that does not read.
    std::vector<int> handles;
    for (int i = 0; i < Workers - 1; ++i) {
        handles.push_back(arrivals.ConnectArrived(test.port, HoldRequest));
        ASSERT_GE(handles.back(), 0) << "every worker holds a request";
    }
    int flooded = arrivals.ConnectArrived(test.port, "GET /Flood HTTP/1.0\r\n\r\n");
    ASSERT_GE(flooded, 0);

    auto start = Clock::now();
    test.server.Stop();
    EXPECT_LT(Clock::now() - start, milliseconds(1000));
    EXPECT_FALSE(test.server.IsRunning());
    close(flooded);
    for (int handle : handles) {
        start = Clock::now();
        EXPECT_EQ(ReadAll(handle, 2000), "");
        EXPECT_LT(Clock::now() - start, milliseconds(1000)) << "the connection was closed";
        close(handle);
    }
}

// A service that fails in one of its steps, or hands back a null value.
class FaultyService final : public HTTPService
{
public:
    enum Fault { InAccept, InRead, InBody, LateInBody, InFinish, NoContentType, NullUpdateTexts };
    explicit FaultyService(Fault fault) : fault_(fault) {}

    int Accept(HTTPServiceContextProvider* provider, HTTPRequestHeader*) override
    {
        if (fault_ == InAccept) throw std::runtime_error("broken in Accept");
        if (fault_ == NullUpdateTexts) {
            UpdateRecord record{nullptr, nullptr, nullptr, Time(9000, 60)};
            provider->GetContext()->RegisterUpdateCandidate(&record);
            provider->GetContext()->RegisterUpdateCandidate(nullptr);
        }
        return 1;
    }
    void ReadRequest(std::iostream*) override
    {
        if (fault_ == InRead) throw 42;
    }
    void Finish() override
    {
        if (fault_ == InFinish) throw std::runtime_error("broken in Finish");
    }
    int ContentLength() override { return static_cast<int>(Body().size()); }
    const char* ContentType() override { return fault_ == NoContentType ? nullptr : "text/plain"; }
    void WriteBody(std::iostream* stream) override
    {
        *stream << Body();
        if (fault_ == InBody || fault_ == LateInBody) throw std::logic_error("broken in WriteBody");
    }

    // Long enough for the late fault that part of the answer has gone out.
    std::string Body() const { return fault_ == LateInBody ? std::string(5000, 'x') : "fine"; }

private:
    Fault fault_;
};

TEST(FaultyServiceTest, EachRequestGetsItsFailureOrASafeAnswerAndServingGoesOn)
{
    const std::string failure = Answer("HTTP/1.0 500 Internal Server Error", "application/octet-stream", "");
    const std::string fine = Answer("HTTP/1.0 200 OK", "text/plain", "fine");
    struct Case {
        const char* path;
        FaultyService::Fault fault;
        std::string answer; // for the late fault: the whole answer it broke off
        const char* log;
    } cases[] = {
        {"InAccept", FaultyService::InAccept, failure, "\"GET InAccept\" failed: broken in Accept"},
        {"InRead", FaultyService::InRead, failure, "\"GET InRead\" failed: unknown exception"},
        {"InBody", FaultyService::InBody, failure, "\"GET InBody\" failed: broken in WriteBody"},
        {"LateInBody", FaultyService::LateInBody,
         Answer("HTTP/1.0 200 OK", "text/plain", std::string(5000, 'x')),
         "\"GET LateInBody\" failed: broken in WriteBody"},
        {"InFinish", FaultyService::InFinish, fine, "\"GET InFinish\" failed to finish: broken in Finish"},
        {"NoContentType", FaultyService::NoContentType,
         Answer("HTTP/1.0 200 OK", "application/octet-stream", "fine"),
         "\"GET NoContentType\" answered no content type"},
        {"NullUpdateTexts", FaultyService::NullUpdateTexts, fine, nullptr},
    };
    std::vector<std::unique_ptr<FaultyService>> services;
    TestServer test;
    for (const Case& c : cases) {
        services.push_back(std::make_unique<FaultyService>(c.fault));
        test.server.Registry().Register(HttpGet, c.path, services.back().get());
    }
    test.Run();
    std::size_t candidates = GetUpdateCandidateRegister().Candidates().size();

    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        std::string answer = Get(test.port, std::string("/") + c.path);
        std::string log = testing::internal::GetCapturedStderr();
        if (c.fault == FaultyService::LateInBody) {
            EXPECT_LT(answer.size(), c.answer.size()) << "broken off";
            EXPECT_EQ(answer, c.answer.substr(0, answer.size())) << c.path;
        } else {
            EXPECT_EQ(answer, c.answer) << c.path;
        }
        if (c.log) {
            EXPECT_NE(log.find(c.log), std::string::npos) << c.path << " logged: " << log;
        }
        EXPECT_EQ(Get(test.port, "/RequestServiceList"), Answer("HTTP/1.0 200 OK", "text/plain", ""))
            << "after " << c.path;
    }

    std::vector<UpdateCandidate> list = GetUpdateCandidateRegister().Candidates();
    ASSERT_EQ(list.size(), candidates + 1) << "null texts count as empty, a null record is refused";
    EXPECT_EQ(list.back().Name(), "");
    EXPECT_EQ(list.back().ProductId(), "");
    EXPECT_EQ(list.back().Version(), "");
    EXPECT_EQ(list.back().GetTime(), Time(9000, 60));
}

} // namespace

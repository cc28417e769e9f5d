// Requests per second of the embedded server with 16 clients on loopback, beside the ideal: the
// same pool of ten workers on the same listening socket, answering every request with a fixed
// reply of the same bytes without parsing it or calling a service.
#include "ServiceTestSupport.h"

#include "service/HTTPRequestHeader.h"
#include "service/HTTPServerImpl.h"
#include "service/HTTPService.h"
#include "service/Socket.h"
#include "service/Thread.h"
#include "service/ThreadPool.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace
{

constexpr int Workers = 10;
constexpr int Clients = 16;
constexpr int RequestsPerClient = 1000;
constexpr int WarmUpPerClient = 50;

const std::string Request = "GET /Static HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
const std::string Body = "Oribast static reply";
const std::string Reply = "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(Body.size()) +
                          "\r\nContent-Type: text/plain\r\n\r\n" + Body;

// Requests per second of 16 clients, each sending its requests one after another.
double Measure(int port, int perClient, int& failed)
{
    std::atomic<int> failures{0};
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
        clients.emplace_back([&] {
            for (int i = 0; i < perClient; ++i)
                if (Exchange(port, Request, false) != Reply) ++failures;
        });
    for (auto& client : clients)
        client.join();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    failed = failures;
    return Clients * perClient / seconds;
}

double Run(int port, const char* name)
{
    int failed = 0;
    Measure(port, WarmUpPerClient, failed);
    double rate = Measure(port, RequestsPerClient, failed);
    if (failed) std::fprintf(stderr, "%s: %d requests failed\n", name, failed);
    return rate;
}

// The service of the server: the fixed body.
class StaticService final : public HTTPService
{
public:
    int Accept(HTTPServiceContextProvider*, HTTPRequestHeader*) override { return 1; }
    void Finish() override {}
    int ContentLength() override { return static_cast<int>(Body.size()); }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream* stream) override
    {
        stream->write(Body.data(), static_cast<std::streamsize>(Body.size()));
    }
};

class StaticReplyPool;

// A worker of the ideal: reads up to the empty line and sends the fixed reply in one piece.
class StaticReplyThread final : public Thread
{
public:
    explicit StaticReplyThread(ThreadPoolBase& pool) : Thread(pool) {}
    void Serve() override
    {
        std::string head;
        char buffer[2048];
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(client.Handle(), buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        send(client.Handle(), Reply.data(), Reply.size(), MSG_NOSIGNAL);
        client.Close();
    }
    Socket client{-1};
};

// The accept loop of the server over the same pool and socket classes.
class StaticReplyPool final : public ThreadPool<StaticReplyThread>
{
public:
    explicit StaticReplyPool(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listening_.Bind(address);
        listening_.Listen();
        for (int i = 0; i < Workers; ++i) {
            workers_.push_back(std::make_unique<StaticReplyThread>(*this));
            workers_.back()->Start();
        }
    }
    ~StaticReplyPool() override
    {
        SetStop();
        for (auto& worker : workers_)
            worker->Join();
    }
    int OnAcquire(StaticReplyThread* worker) override
    {
        while (!IsStopped()) {
            if (!listening_.WaitReadable(1000, StopHandle())) continue;
            if (listening_.AcceptInto(worker->client)) return 1;
        }
        return 0;
    }

private:
    Socket listening_;
    std::vector<std::unique_ptr<StaticReplyThread>> workers_;
};

} // namespace

int main()
{
    double server = 0, ideal = 0;
    {
        StaticService service;
        int port = FreePort();
        HTTPServerImpl impl("127.0.0.1", port, nullptr, "/nonexistent");
        if (!impl.IsListening()) {
            std::fprintf(stderr, "Can not listen on 127.0.0.1:%d.\n", port);
            return 1;
        }
        impl.Registry().Register(HttpGet, "Static", &service);
        impl.CreateWorkers(Workers);
        server = Run(port, "server");
    }
    {
        int port = FreePort();
        StaticReplyPool pool(port);
        ideal = Run(port, "ideal");
    }
    std::printf("%d clients, %d requests each, %d workers, loopback\n", Clients, RequestsPerClient, Workers);
    std::printf("server: %.0f requests/s, static reply: %.0f requests/s, server / static reply %.2f\n",
                server, ideal, server / ideal);
    return 0;
}

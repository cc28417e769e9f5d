#pragma once

#include "service/HTTPServerThread.h"
#include "service/HTTPServiceRegistry.h"
#include "service/NullContextProvider.h"
#include "service/RequestServiceList.h"
#include "service/ServiceLoading.h"
#include "service/Socket.h"
#include "service/ThreadPool.h"

#include <condition_variable>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class HTTPService;
class HTTPServiceContextProvider;
class socketstreambuf;

// How long a client may take for its whole request, and for each send of the answer.
constexpr int ConnectionTimeoutMs = 5000;
// How long a stop waits for answers being written before it cuts their connections.
constexpr int StopGraceMs = 250;

// The embedded HTTP/1.0 server: a listening socket, the registered services and a pool of
// workers that each accept one connection at a time and hand its request to its service.
class HTTPServerImpl final : public ThreadPool<HTTPServerThread>
{
public:
    // Binds to the address and port and, when that and listening succeeded, loads the service
    // libraries of the folder and registers the built-in list. No provider: the null provider.
    HTTPServerImpl(const char* address, int port, HTTPServiceContextProvider* provider,
                   const std::string& serviceFolder = ServiceFolder(),
                   int connectionTimeoutMs = ConnectionTimeoutMs);
    // Stops and joins every worker before anything they use goes away.
    ~HTTPServerImpl() override;

    // Non-zero when the server is bound and listening.
    int IsListening() const { return listening_; }
    void CreateWorkers(int count);
    // Stops for good and waits until every worker has ended. Requests still arriving end at
    // once, without an answer; an answer being written gets StopGraceMs to go out whole before
    // its connection is shut down as well.
    void Stop();
    int IsRunning() const { return !IsStopped(); }

    int OnEnter(HTTPServerThread* worker) override;
    int OnAcquire(HTTPServerThread* worker) override;
    void OnLeave(HTTPServerThread* worker) override;
    // Reads one request from the connection and writes its response. A service that fails
    // answers 500 and is logged to standard error; nothing it throws leaves here.
    void HandleRequest(socketstreambuf& connection);

    int ConnectionTimeout() const { return connectionTimeoutMs_; }

    // The services by method and path. It takes no lock: register only before CreateWorkers.
    HTTPServiceRegistry& Registry() { return registry_; }

private:
    // The accepted service's part of a request, then its Finish.
    void Answer(HTTPService& service, std::iostream& stream, socketstreambuf& connection,
                const std::string& name);

    Socket socket_;
    HTTPServiceRegistry registry_;
    RequestServiceList serviceList_;
    NullContextProvider nullProvider_;
    HTTPServiceContextProvider* provider_;
    int connectionTimeoutMs_;
    int listening_ = 0;
    // Workers between entering and leaving the pool; declared first, so it outlives them.
    std::mutex activeMutex_;
    std::condition_variable idle_;
    int active_ = 0;
    std::vector<std::unique_ptr<HTTPServerThread>> workers_;
};

#pragma once

#include "service/HTTPServerThread.h"
#include "service/HTTPServiceRegistry.h"
#include "service/NullContextProvider.h"
#include "service/RequestServiceList.h"
#include "service/ServiceLoading.h"
#include "service/Socket.h"
#include "service/ThreadPool.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class HTTPServiceContextProvider;

// How long a connection may wait for its peer in one receive or send.
constexpr int ConnectionTimeoutMs = 5000;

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
    // Stops for good and waits until every worker has ended.
    void Stop();
    int IsRunning() const { return !IsStopped(); }

    int OnAcquire(HTTPServerThread* worker) override;
    // Reads one request from the connection and writes its response.
    void HandleRequest(std::iostream& stream);

    int ConnectionTimeout() const { return connectionTimeoutMs_; }

private:
    Socket socket_;
    HTTPServiceRegistry registry_;
    RequestServiceList serviceList_;
    NullContextProvider nullProvider_;
    HTTPServiceContextProvider* provider_;
    int connectionTimeoutMs_;
    int listening_ = 0;
    std::vector<std::unique_ptr<HTTPServerThread>> workers_;
};

#pragma once

#include "service/Socket.h"
#include "service/Thread.h"

#include <mutex>

class HTTPServerImpl;

// A worker of the server: serves the connection it accepted, one request and one response.
class HTTPServerThread final : public Thread
{
public:
    explicit HTTPServerThread(HTTPServerImpl& server);

    void Serve() override;
    // Accepts a pending connection of the listening socket as this worker's client: as
    // Socket::AcceptInto. Once the server stops, a new client is shut down at once.
    int AcceptFrom(Socket& listening);
    // Called from the stopping thread. Ends the input of the connection being served, so a
    // worker waiting for its request returns at once while an answer being written goes on.
    void StopReading();
    // Called from the stopping thread: ends the connection being served in both directions.
    void ShutDownClient();

private:
    void CloseClient();

    HTTPServerImpl& server_;
    // Guards the client handle between this worker and a stopping thread, so a stop never hits
    // a handle that was closed and reused meanwhile.
    std::mutex clientMutex_;
    Socket client_{-1};
    bool stopped_ = false;
};

#pragma once

#include "service/Socket.h"
#include "service/Thread.h"

class HTTPServerImpl;

// A worker of the server: serves the connection it accepted, one request and one response.
class HTTPServerThread final : public Thread
{
public:
    explicit HTTPServerThread(HTTPServerImpl& server);

    void Serve() override;
    Socket& Client() { return client_; }

private:
    HTTPServerImpl& server_;
    Socket client_{-1};
};

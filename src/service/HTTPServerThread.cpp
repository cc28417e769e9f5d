#include "service/HTTPServerThread.h"

#include "service/HTTPServerImpl.h"
#include "service/socketstreambuf.h"

#include <chrono>
#include <sys/socket.h>

HTTPServerThread::HTTPServerThread(HTTPServerImpl& server) : Thread(server), server_(server) {}

void HTTPServerThread::Serve()
{
    // The time-out bounds each send, and the whole request from the accept on.
    client_.SetTimeouts(server_.ConnectionTimeout());
    socketstreambuf buffer(client_.Handle());
    buffer.SetDeadline(socketstreambuf::Clock::now() +
                       std::chrono::milliseconds(server_.ConnectionTimeout()));
    try {
        server_.HandleRequest(buffer);
    } catch (...) {
        // Only the failure answer itself can get here (no memory left): the close must still
        // happen, and nothing may end the worker's thread.
    }
    CloseClient();
}

int HTTPServerThread::AcceptFrom(Socket& listening)
{
    std::lock_guard lock(clientMutex_);
    int accepted = listening.AcceptInto(client_);
    if (accepted && stopped_) client_.ShutDown(SHUT_RDWR);
    return accepted;
}

void HTTPServerThread::StopReading()
{
    std::lock_guard lock(clientMutex_);
    stopped_ = true;
    client_.ShutDown(SHUT_RD);
}

void HTTPServerThread::ShutDownClient()
{
    std::lock_guard lock(clientMutex_);
    stopped_ = true;
    client_.ShutDown(SHUT_RDWR);
}

void HTTPServerThread::CloseClient()
{
    std::lock_guard lock(clientMutex_);
    client_.Close();
}

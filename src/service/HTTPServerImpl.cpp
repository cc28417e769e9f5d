#include "service/HTTPServerImpl.h"

#include "service/CurrentError.h"
#include "service/HTTPRequestHeader.h"
#include "service/HTTPResponseHeader.h"
#include "service/socketexception.h"
#include "service/socketstreambuf.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <poll.h>

namespace
{

// Pause after a failed accept, so a lasting failure (no free handles) does not spin.
constexpr int AcceptRetryPauseMs = 100;
constexpr int AcceptWaitMs = 1000;

void Report(const std::string& service, const std::string& what)
{
    std::fprintf(stderr, "Oribast server: service \"%s\" %s\n", service.c_str(), what.c_str());
}

// Answers 500 as long as nothing of another answer went out; else the close alone tells the
// client that its answer broke off.
void AnswerFailure(std::iostream& stream, socketstreambuf& connection)
{
    if (connection.Sent() != 0) return;
    connection.DiscardOutput();
    stream.exceptions(std::ios::goodbit);
    stream.clear();
    HTTPResponseHeader response;
    response.SetHttpStatus(500);
    stream << response;
    stream.flush();
}

} // namespace

HTTPServerImpl::HTTPServerImpl(const char* address, int port, HTTPServiceContextProvider* provider,
                               const std::string& serviceFolder, int connectionTimeoutMs)
    : provider_(provider ? provider : &nullProvider_), connectionTimeoutMs_(connectionTimeoutMs)
{
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_port = htons(static_cast<std::uint16_t>(port));
    if (port < 0 || port > 65535 || inet_pton(AF_INET, address, &bound.sin_addr) != 1) return;
    if (!socket_.Bind(bound) || !socket_.Listen()) {
        socket_.Close();
        return;
    }
    listening_ = 1;
    LoadServices(registry_, provider_, serviceFolder);
    serviceList_.SetText(registry_.ListPaths("+"));
    registry_.Register(HttpGet, "RequestServiceList", &serviceList_);
}

HTTPServerImpl::~HTTPServerImpl()
{
    Stop();
}

void HTTPServerImpl::CreateWorkers(int count)
{
    for (int i = 0; i < count; ++i) {
        workers_.push_back(std::make_unique<HTTPServerThread>(*this));
        workers_.back()->Start();
    }
}

void HTTPServerImpl::Stop()
{
    SetStop();
    // Else a worker inside a request would go on until its client or the deadline ends it.
    for (auto& worker : workers_)
        worker->StopReading();
    {
        std::unique_lock lock(activeMutex_);
        idle_.wait_for(lock, std::chrono::milliseconds(StopGraceMs), [this] { return active_ == 0; });
    }
    // What is left writes to a client that does not read.
    for (auto& worker : workers_)
        worker->ShutDownClient();
    for (auto& worker : workers_)
        worker->Join();
    workers_.clear();
}

int HTTPServerImpl::OnEnter(HTTPServerThread*)
{
    // Entering and counting are one step, so a stop either waits for the worker or keeps it out.
    std::lock_guard lock(activeMutex_);
    if (!ClearStop()) return 0;
    ++active_;
    return 1;
}

void HTTPServerImpl::OnLeave(HTTPServerThread*)
{
    {
        std::lock_guard lock(activeMutex_);
        --active_;
    }
    idle_.notify_all();
}

int HTTPServerImpl::OnAcquire(HTTPServerThread* worker)
{
    try {
        while (IsRunning()) {
            if (!socket_.WaitReadable(AcceptWaitMs, StopHandle())) continue;
            if (worker->AcceptFrom(socket_)) return 1;
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            std::fprintf(stderr, "Oribast server: accept failed: %s\n", socketexception().what());
            pollfd stop{StopHandle(), POLLIN, 0};
            poll(&stop, 1, AcceptRetryPauseMs);
        }
    } catch (const socketexception&) {
    }
    return 0;
}

void HTTPServerImpl::HandleRequest(socketstreambuf& connection)
{
    std::iostream stream(&connection);
    std::string name = "(request)";
    try {
        HTTPRequestHeader request;
        stream >> request;
        // A header that failed, was not complete by the deadline or was cut by a stop gets no answer.
        if (stream.fail() || connection.TimedOut() || !IsRunning()) return;
        // A connection that ended inside a line is still answered.
        stream.clear();

        const std::string& uri = request.Uri();
        std::string path = uri.empty() ? uri : uri.substr(1);
        name = std::string(HttpMethodName(request.Method())) + " " + path;
        HTTPService* service = registry_.Find(request.Method(), path);
        if (service && service->Accept(provider_, &request)) {
            Answer(*service, stream, connection, name);
        } else {
            HTTPResponseHeader response;
            response.SetHttpStatus(404);
            stream << response;
            stream.flush();
        }
    } catch (...) {
        Report(name, "failed: " + CurrentErrorText());
        AnswerFailure(stream, connection);
    }
}

void HTTPServerImpl::Answer(HTTPService& service, std::iostream& stream, socketstreambuf& connection,
                            const std::string& name)
{
    try {
        service.ReadRequest(&stream);
        // A body that was not complete by the deadline or was cut by a stop: the connection
        // closes without an answer.
        if (!connection.TimedOut() && IsRunning()) {
            HTTPResponseHeader response;
            response.SetHttpStatus(service.Status());
            response.SetContentLength(service.ContentLength());
            if (const char* type = service.ContentType())
                response.SetContentType(type);
            else
                Report(name, "answered no content type");
            stream << response;
            service.WriteBody(&stream);
            stream.flush();
        }
    } catch (...) {
        Report(name, "failed: " + CurrentErrorText());
        AnswerFailure(stream, connection);
    }
    // Accept took the request, so the service may let go of what it keeps for it.
    try {
        service.Finish();
    } catch (...) {
        Report(name, "failed to finish: " + CurrentErrorText());
    }
}

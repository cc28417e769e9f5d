#include "service/HTTPServerImpl.h"

#include "service/HTTPRequestHeader.h"
#include "service/HTTPResponseHeader.h"
#include "service/socketexception.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <poll.h>

namespace
{

// Pause after a failed accept, so a lasting failure (no free handles) does not spin.
constexpr int AcceptRetryPauseMs = 100;
constexpr int AcceptWaitMs = 1000;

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
    for (auto& worker : workers_)
        worker->Join();
    workers_.clear();
}

int HTTPServerImpl::OnAcquire(HTTPServerThread* worker)
{
    try {
        while (IsRunning()) {
            if (!socket_.WaitReadable(AcceptWaitMs, StopHandle())) continue;
            if (socket_.AcceptInto(worker->Client())) return 1;
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            std::fprintf(stderr, "Oribast server: accept failed: %s\n", socketexception().what());
            pollfd stop{StopHandle(), POLLIN, 0};
            poll(&stop, 1, AcceptRetryPauseMs);
        }
    } catch (const socketexception&) {
    }
    return 0;
}

void HTTPServerImpl::HandleRequest(std::iostream& stream)
{
    HTTPRequestHeader request;
    stream >> request;
    if (stream.fail()) return;
    // A connection that ended inside a line is still answered.
    stream.clear();

    HTTPResponseHeader response;
    const std::string& uri = request.Uri();
    std::string path = uri.empty() ? uri : uri.substr(1);
    HTTPService* service = registry_.Find(request.Method(), path);
    if (service && service->Accept(provider_, &request)) {
        service->ReadRequest(&stream);
        response.SetHttpStatus(service->Status());
        response.SetContentLength(service->ContentLength());
        response.SetContentType(service->ContentType());
        stream << response;
        service->WriteBody(&stream);
        stream.flush();
        service->Finish();
    } else {
        response.SetHttpStatus(404);
        stream << response;
        stream.flush();
    }
}

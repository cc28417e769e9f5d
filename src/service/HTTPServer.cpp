/*
 * Holds at most one server in a function-local static and forwards the static calls to it.
 * CreateWorkers needs a successful Start before it. Stop empties the holder, after which Start can
 * fill it again.
 */
#include "service/HTTPServer.h"

#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "service/ChangeQueues.h"
#include "service/HTTPServerImpl.h"
#include "service/OribastServiceContextImpl.h"
#include "service/UpdateCandidateRegister.h"
#include "service/socketexception.h"

#include <memory>

namespace
{

constexpr int WorkerCount = 10;

std::unique_ptr<HTTPServerImpl>& Held()
{
    // What the workers reach is built first, so it is destroyed only after a server still held at exit.
    static std::unique_ptr<HTTPServerImpl> server = [] {
        GetOptions();
        GetProjectOptions();
        ChangedObjectQueue();
        AddedPlanProjectQueue();
        AddedTemplateProjectQueue();
        AddedResourceQueue();
        GetUpdateCandidateRegister();
        GetOribastServiceContext();
        return std::unique_ptr<HTTPServerImpl>();
    }();
    return server;
}

} // namespace

int HTTPServer::Start(const char* address, int port, HTTPServiceContextProvider* provider)
{
    auto server = std::make_unique<HTTPServerImpl>(address, port, provider);
    // The new server is destroyed on this return, and one already held stays in place.
    if (!server->IsListening()) return 0;
    // Destroys a server held before, which blocks until its workers have ended.
    Held() = std::move(server);
    return 1;
}

void HTTPServer::CreateWorkers()
{
    Held()->CreateWorkers(WorkerCount);
}

void HTTPServer::Stop()
{
    try {
        // A socketexception ends in the catch, so the reset below is still reached.
        if (Held()) Held()->Stop();
    } catch (const socketexception&) {
    }
    Held().reset();
}

int HTTPServer::IsRunning()
{
    return Held() && Held()->IsRunning();
}

int HTTPServer::Exists()
{
    return Held() != nullptr;
}

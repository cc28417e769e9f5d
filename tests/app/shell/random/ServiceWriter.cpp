/*
 * Runs the HTTP service on a loopback port and sends it single requests, then feeds the resulting
 * changes to the planner. Request picks the path, lets Exchange fetch the answer, updates the
 * counters from its text, and last publishes the queued ids as events and runs the pending
 * messages. If the server did not start, requests return an empty answer and change nothing.
 */
#include "ServiceWriter.h"

#include "FreePort.h"
#include "RunReport.h"

#include "core/events/DBAddPlanProjectEvent.h"
#include "core/events/DBObjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "platform/win/messages/SimulatedInput.h"
#include "service/ChangeQueues.h"
#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using random_run::Trace;

namespace
{
// One connection for each request. A failure to connect or send gives an empty string; a timeout
// gives what had arrived by then.
std::string Exchange(int port, const std::string& request)
{
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    if (handle < 0) return {};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::string answer;
    if (connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const timeval timeout{10, 0};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (send(handle, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
            // Closing the sending side tells the server that the request is complete. Reading goes
            // on until the server closes the connection or 10 seconds pass without data.
            shutdown(handle, SHUT_WR);
            char buffer[1024];
            for (ssize_t got; (got = recv(handle, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(handle);
    return answer;
}

// What the application's idle handler does with the ids the services queued.
void TakeQueuedChanges()
{
    // An id of 0 means the queue is empty, so each loop drains its queue in one go.
    for (int id; (id = TakeChangedObjectId()) != 0;)
        PublishEvent(new DBObjectChangedEvent(id));
    for (int id; (id = TakeAddedPlanProjectId()) != 0;)
        PublishEvent(new DBAddPlanProjectEvent(id));
    // Template projects and resources the writer never adds.
    static_cast<void>(TakeAddedTemplateProjectId());
    static_cast<void>(TakeAddedResourceId());
}
} // namespace

ServiceWriter::ServiceWriter()
{
    port_ = FreePort();
    running_ = StartServer("127.0.0.1", port_, GetOribastContextProvider()) != 0;
}

ServiceWriter::~ServiceWriter()
{
    if (running_) ReleaseServer();
}

std::string ServiceWriter::Request(Kind kind)
{
    if (!running_) return {};
    const std::string path = kind == Kind::List         ? "RequestServiceList"
                             : kind == Kind::AddProject ? "AddPlanProject"
                                                        : "ChangePlanProject";
    const std::string answer = Exchange(port_, "GET /" + path + " HTTP/1.0\r\n\r\n");
    Trace("service " + path + " answered " + std::to_string(answer.size()) + " bytes");
    // A 200 alone is not enough, as the text of the answer can still say that the service refused.
    const bool done = answer.find("200") != std::string::npos && answer.find("refused") == std::string::npos;
    if (done && kind == Kind::AddProject) ++written;
    // "<id> with <activities>": the activities wait in the database for the next opening, as does
    // whatever a refused request wrote before it gave up.
    if (kind == Kind::AddProject && !answer.empty() && answer.find(" with 0") == std::string::npos)
        unread = true;
    if (done && kind == Kind::ChangeProject) ++changed;
    // Taken after the answer has been read, on the caller's thread, so that the open plan learns
    // of the change before Request returns.
    TakeQueuedChanges();
    RunPendingMessages();
    return answer;
}

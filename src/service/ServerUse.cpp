/*
 * Counts the users of one embedded server, so that it starts with the first and stops with the
 * last. The count rises only after a successful start.
 */
#include "service/ServerUse.h"

#include "app/settings/Options.h"
#include "service/HTTPServer.h"

#include <exception>

namespace
{

int useCount = 0;

} // namespace

int StartServer(const char* address, int port, HTTPServiceContextProvider* provider)
{
    // While uses are held, address, port and provider are ignored and only the count rises.
    if (useCount == 0) {
        try {
            if (!HTTPServer::Start(address, port, provider)) return 0;
            HTTPServer::CreateWorkers();
        } catch (const std::exception&) {
            // No socket or no thread to be had: the server does not run.
            HTTPServer::Stop();
            // The count is still 0, so the next call tries again.
            return 0;
        }
    }
    ++useCount;
    return 1;
}

int AcquireServer(HTTPServiceContextProvider* provider)
{
    const Options& options = GetOptions();
    return StartServer(options.GetServerAddress(), options.GetServerPort(), provider);
}

void ReleaseServer()
{
    if (useCount > 0) --useCount;
    if (useCount == 0 && HTTPServer::Exists()) HTTPServer::Stop();
}

int IsServerRunning()
{
    return HTTPServer::IsRunning();
}

int StartServerIfEnabled(HTTPServiceContextProvider* provider)
{
    if (!GetOptions().GetServerRunning()) return 0;
    return AcquireServer(provider);
}

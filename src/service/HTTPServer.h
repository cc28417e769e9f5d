#pragma once

#include <string>

class HTTPServiceContextProvider;

// The process-wide holder of the running server. Used on the user-interface thread.
class HTTPServer
{
public:
    // Builds the server on the address and port and keeps it: non-zero. When it cannot bind or
    // listen there, nothing is kept and the answer is 0.
    static int Start(const char* address, int port, HTTPServiceContextProvider* provider);
    // Starts the ten workers.
    static void CreateWorkers();
    // Stops the server, waits for its workers and deletes it.
    static void Stop();
    // Non-zero while a server exists and a worker has entered it.
    static int IsRunning();
    static int Exists();
};

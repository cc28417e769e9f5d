#include "service/HTTPServerThread.h"

#include "service/HTTPServerImpl.h"
#include "service/socketstreambuf.h"

#include <iostream>

HTTPServerThread::HTTPServerThread(HTTPServerImpl& server) : Thread(server), server_(server) {}

void HTTPServerThread::Serve()
{
    client_.SetTimeouts(server_.ConnectionTimeout());
    socketstreambuf buffer(client_.Handle());
    std::iostream stream(&buffer);
    server_.HandleRequest(stream);
    client_.Close();
}

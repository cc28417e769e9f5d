// A service library for the server tests. It reaches the program only through the interfaces it
// is handed, and keeps what Accept learns per request (per worker thread).
#include "service/HTTPRequestHeader.h"
#include "service/HTTPService.h"
#include "service/HTTPServiceContextProvider.h"
#include "service/HTTPServiceRegistry.h"
#include "service/OribastServiceContext.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace
{

thread_local std::string body;
thread_local int status = 200;

const char* Word(HTTPRequestHeader* request, const char* name)
{
    HTTPQuery* query = request->Query();
    const char* word = query ? query->GetFirstValue(name) : nullptr;
    return word ? word : "";
}

class Service : public HTTPService
{
public:
    void Finish() override { body.clear(); }
    int ContentLength() override { return static_cast<int>(body.size()); }
    int Status() override { return status; }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream* stream) override { *stream << body; }
};

// GET Echo?w=..: the host name and the query; refuses with refuse=1; status=N answers N.
class EchoGet final : public Service
{
public:
    int Accept(HTTPServiceContextProvider* provider, HTTPRequestHeader* request) override
    {
        if (*Word(request, "refuse")) return 0;
        HTTPQuery* query = request->Query();
        status = *Word(request, "status") ? std::atoi(Word(request, "status")) : 200;
        body = std::string(provider->GetHostName()) + " " + Word(request, "w") + " " +
               std::to_string(query ? query->GetCount("w") : 0);
        return 1;
    }
};

// POST Echo: the request body back, as long as the header announced.
class EchoPost final : public Service
{
public:
    int Accept(HTTPServiceContextProvider*, HTTPRequestHeader* request) override
    {
        status = 200;
        length = request->ContentLength();
        return 1;
    }
    void ReadRequest(std::iostream* stream) override
    {
        body.assign(static_cast<std::size_t>(length), '\0');
        stream->read(body.data(), length);
        body.resize(static_cast<std::size_t>(stream->gcount()));
    }

private:
    static thread_local int length;
};
thread_local int EchoPost::length = 0;

// GET Big?n=N: N bytes of a repeating pattern.
class Big final : public Service
{
public:
    int Accept(HTTPServiceContextProvider*, HTTPRequestHeader* request) override
    {
        status = 200;
        int n = std::atoi(Word(request, "n"));
        body.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            body[static_cast<std::size_t>(i)] = static_cast<char>('a' + i % 26);
        return 1;
    }
};

// GET Notify?id=1+2+3: every id onto the changed-object queue, in order; refused without a context.
class Notify final : public Service
{
public:
    int Accept(HTTPServiceContextProvider* provider, HTTPRequestHeader* request) override
    {
        OribastServiceContext* context = provider->GetContext();
        HTTPQuery* query = request->Query();
        if (!context || !query) return 0;
        for (int i = 0; i < query->GetCount("id"); ++i)
            context->NotifyObjectChanged(std::atoi(query->GetValue("id", i)));
        status = 200;
        body = "queued";
        return 1;
    }
};

EchoGet echoGet;
EchoPost echoPost;
Big big;
Notify notify;

} // namespace

extern "C" void oribast_ordinal_1(HTTPServiceContextProvider* provider, HTTPServiceRegistry* registry)
{
    registry->Register(0, "Echo", &echoGet);
    registry->Register(3, "Echo", &echoPost);
    registry->Register(0, "Big", &big);
    registry->Register(0, "Notify", &notify);
    if (OribastServiceContext* context = provider->GetContext()) {
        UpdateRecord record{"Echo service", "echo", "1.0", Time(9000, 3600)};
        context->RegisterUpdateCandidate(&record);
    }
}

#pragma once

#include <iosfwd>

class HTTPRequestHeader;
class HTTPServiceContextProvider;

// One service of a service library, registered under a method and a path. Part of the binary
// interface of the service libraries: the slot order is fixed, and the server never deletes a
// service. For an accepted request the server calls, on one worker thread: Accept, ReadRequest,
// Status, ContentLength, ContentType, WriteBody, Finish. Several requests run at once, so what
// Accept learns for WriteBody must be kept per request.
class HTTPService
{
public:
    // Non-zero to take the request; 0 refuses it (the client gets 404).
    virtual int Accept(HTTPServiceContextProvider* provider, HTTPRequestHeader* request) = 0;
    virtual void Finish() = 0;
    virtual int ContentLength() = 0;
    virtual int Status() { return 200; }
    virtual const char* ContentType() = 0;
    virtual void WriteBody(std::iostream* stream) = 0;
    // May read the request body; the header's content length tells how much.
    virtual void ReadRequest(std::iostream*) {}

protected:
    ~HTTPService() = default;
};

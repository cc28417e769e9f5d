#pragma once

// The decoded query of a request URI. Part of the binary interface of the service libraries:
// the slot order is fixed. The pointers it answers live as long as the request header. A null
// name is an unknown name.
class HTTPQuery
{
public:
    virtual ~HTTPQuery() = default;
    // Number of words of the name; 0 for an unknown name.
    virtual int GetCount(const char* name) = 0;
    // The word at the index (from 0), or null.
    virtual const char* GetValue(const char* name, int index) = 0;
    virtual const char* GetFirstValue(const char* name) = 0;
    // The raw query from the start of the last piece of that name to its end, or null.
    virtual const char* GetFrom(const char* name) = 0;
};

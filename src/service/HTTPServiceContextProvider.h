#pragma once

class OribastServiceContext;

// Handed to every service library and every request. Part of the binary interface of the
// service libraries: the slot order is fixed.
class HTTPServiceContextProvider
{
public:
    virtual ~HTTPServiceContextProvider() = default;
    // Owned by the provider.
    virtual const char* GetHostName() = 0;
    // The service context, or null.
    virtual OribastServiceContext* GetContext() = 0;
};

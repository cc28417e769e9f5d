#pragma once

#include <string>

// A header of the request/response family. Part of the binary interface of the service
// libraries: the slot order is fixed.
class HTTPHeader
{
public:
    virtual void SetFirstLine(const std::string& line) = 0;
    virtual const std::string& GetFirstLine() = 0;
    virtual const std::string& SetField(const std::string& name, const std::string& value) = 0;
    virtual int HasField(const std::string& name) = 0;
    // The stored value, or an empty text for a name that is not stored.
    virtual const std::string& GetField(const std::string& name) = 0;

protected:
    ~HTTPHeader() = default;
};

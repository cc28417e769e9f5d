#pragma once

#include "service/HTTPHeader.h"

#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>

// The first line and the fields of a header, names ordered byte-wise and case-sensitive.
class HTTPHeaderFields : public virtual HTTPHeader
{
public:
    void SetFirstLine(const std::string& line) override;
    const std::string& GetFirstLine() override;
    const std::string& SetField(const std::string& name, const std::string& value) override;
    int HasField(const std::string& name) override;
    const std::string& GetField(const std::string& name) override;

    virtual void SetIntField(const std::string& name, int value);
    // Non-zero when the field is to be stored; the concrete headers take their members from it.
    virtual int OnField(const std::string& name, const std::string& value) = 0;
    // A "name: value" line; a line without a colon is ignored.
    virtual void ParseField(const std::string& line);

    const std::map<std::string, std::string>& Fields() const { return fields_; }

protected:
    ~HTTPHeaderFields() = default;

    std::string firstLine_;
    std::map<std::string, std::string> fields_;
};

// Longest header line, carriage return not counted.
constexpr std::size_t MaxHeaderLineLength = 1023;
// Most bytes a whole header may take before the reading fails, so no client can make it grow
// without end.
constexpr std::size_t MaxHeaderBytes = 64 * 1024;

// Reads lines ended by carriage return and line feed up to the empty line and leaves the stream
// at the first byte of the body. The stream fails on a line that is too long, on a header beyond
// MaxHeaderBytes, and when the connection ends after a complete line before the empty line.
std::istream& operator>>(std::istream& in, HTTPHeaderFields& header);
// Writes the first line, the fields in name order and the empty line, each ended by CR LF.
std::ostream& operator<<(std::ostream& out, HTTPHeaderFields& header);

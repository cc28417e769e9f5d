#pragma once

#include "service/HTTPHeaderFields.h"

#include <string>

// The header of one response: "HTTP/1.0 status reason" and the content length and type.
class HTTPResponseHeader : public virtual HTTPHeader, public virtual HTTPHeaderFields
{
public:
    HTTPResponseHeader() = default;
    HTTPResponseHeader(const HTTPResponseHeader&) = delete;
    HTTPResponseHeader& operator=(const HTTPResponseHeader&) = delete;
    ~HTTPResponseHeader() = default;

    // Sets the status and, for the codes the server knows, the reason; others keep the reason.
    void SetHttpStatus(int code);

    // Parses "version status reason words".
    void SetFirstLine(const std::string& line) override;
    // Composes "HTTP/1.0 status reason" and sets the two content fields from the members.
    const std::string& GetFirstLine() override;
    int OnField(const std::string& name, const std::string& value) override;

    int Status() const { return status_; }
    const std::string& Reason() const { return reason_; }
    int ContentLength() const { return contentLength_; }
    const std::string& ContentType() const { return contentType_; }
    void SetContentLength(int length) { contentLength_ = length; }
    void SetContentType(const std::string& type) { contentType_ = type; }

private:
    int status_ = 200;
    std::string reason_;
    std::string contentType_ = "application/octet-stream";
    int contentLength_ = 0;
};

#pragma once

#include "service/HTTPHeaderFields.h"
#include "service/HTTPQuery.h"
#include "service/HttpMethod.h"

#include <memory>
#include <string>

// The header of one request: method, path without the query, the decoded query, and the
// content length and type announced by the client.
class HTTPRequestHeader : public virtual HTTPHeader, public virtual HTTPHeaderFields
{
public:
    HTTPRequestHeader();
    explicit HTTPRequestHeader(const std::string& uri);
    HTTPRequestHeader(int method, const std::string& uri);
    HTTPRequestHeader(const HTTPRequestHeader&) = delete;
    HTTPRequestHeader& operator=(const HTTPRequestHeader&) = delete;
    ~HTTPRequestHeader();

    // The query of the URI, or null when it had no "?".
    virtual HTTPQuery* Query();

    // Parses "method URI version"; missing words keep their members, an unknown method keeps it.
    void SetFirstLine(const std::string& line) override;
    // Composes "method URI HTTP/1.0" and sets the two content fields from the members.
    const std::string& GetFirstLine() override;
    int OnField(const std::string& name, const std::string& value) override;

    const std::string& Uri() const { return uri_; }
    int Method() const { return method_; }
    int ContentLength() const { return contentLength_; }
    const std::string& ContentType() const { return contentType_; }

private:
    std::string uri_ = "/";
    int method_ = HttpGet;
    int contentLength_ = 0;
    std::string contentType_ = "application/octet-stream";
    std::unique_ptr<HTTPQuery> query_;
};

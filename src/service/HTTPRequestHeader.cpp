/*
 * Keeps the method, path, query, content length and type of a request in members and translates
 * between them and the header text. When reading, SetFirstLine fills them from the request line
 * and OnField from the two content fields. GetFirstLine goes the other way and also updates the
 * stored fields, so a writer must call it before going through them.
 */
#include "service/HTTPRequestHeader.h"

#include "service/HTTPQueryImpl.h"

#include <sstream>

namespace
{

// -1 for a word that names no method.
int MethodCode(const std::string& word)
{
    if (word == "GET") return HttpGet;
    if (word == "HEAD") return HttpHead;
    if (word == "PUT") return HttpPut;
    if (word == "POST") return HttpPost;
    return -1;
}

} // namespace

HTTPRequestHeader::HTTPRequestHeader() = default;

HTTPRequestHeader::HTTPRequestHeader(const std::string& uri) : uri_(uri) {}

HTTPRequestHeader::HTTPRequestHeader(int method, const std::string& uri) : uri_(uri), method_(method) {}

HTTPRequestHeader::~HTTPRequestHeader() = default;

HTTPQuery* HTTPRequestHeader::Query()
{
    return query_.get();
}

void HTTPRequestHeader::SetFirstLine(const std::string& line)
{
    std::istringstream words(line);
    std::string method, uri, version;
    words >> method >> uri >> version;
    int code = MethodCode(method);
    if (code >= 0) method_ = code;
    if (!uri.empty()) uri_ = uri;
    firstLine_ = line;
    // Dropped first, so a header parsed again without a "?" keeps no earlier query; pointers taken
    // from that query end here.
    query_.reset();
    std::size_t question = uri_.find('?');
    if (question != std::string::npos) {
        // Copied before the resize cuts it off: "/a?b=1" leaves "/a" in uri_ and hands "b=1" to
        // the query.
        query_ = std::make_unique<HTTPQueryImpl>(uri_.substr(question + 1));
        uri_.resize(question);
    }
}

const std::string& HTTPRequestHeader::GetFirstLine()
{
    firstLine_ = std::string(HttpMethodName(method_)) + " " + uri_ + " HTTP/1.0";
    SetIntField("Content-Length", contentLength_);
    SetField("Content-Type", contentType_);
    return firstLine_;
}

int HTTPRequestHeader::OnField(const std::string& name, const std::string& value)
{
    if (name == "Content-Length") {
        std::istringstream number(value);
        int length = 0;
        // Text that starts with no number, or one too large for an int, keeps the previous length.
        if (number >> length) contentLength_ = length;
    } else if (name == "Content-Type") {
        std::istringstream words(value);
        std::string word;
        if (words >> word) contentType_ = word;
    }
    return 1;
}

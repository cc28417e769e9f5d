/*
 * Holds the status, reason, content length and type of a response and converts them to and from
 * header text. For sending, the setters come first and GetFirstLine then composes the line and
 * copies length and type into the fields, so a later change shows only after another call. For
 * reading, SetFirstLine and OnField fill the same members.
 */
#include "service/HTTPResponseHeader.h"

#include <sstream>

namespace
{

// Null tells SetHttpStatus that there is no text for the code.
const char* ReasonOf(int code)
{
    switch (code) {
    case 200:
        return "OK";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 404:
        return "Not found";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return nullptr;
    }
}

} // namespace

void HTTPResponseHeader::SetHttpStatus(int code)
{
    status_ = code;
    if (const char* reason = ReasonOf(code)) reason_ = reason;
}

void HTTPResponseHeader::SetFirstLine(const std::string& line)
{
    std::istringstream words(line);
    std::string version, word;
    int status = 0;
    // Both words must be readable: "HTTP/1.0 abc" keeps the earlier status, and the failed stream
    // then leaves the reason empty.
    if (words >> version >> status) status_ = status;
    reason_.clear();
    // Words joined by blanks; a blank also follows the last word when white space ends the line.
    while (words >> word) {
        reason_ += word;
        if (!words.eof()) reason_ += ' ';
    }
    firstLine_ = line;
}

const std::string& HTTPResponseHeader::GetFirstLine()
{
    firstLine_ = "HTTP/1.0 " + std::to_string(status_) + " " + reason_;
    SetIntField("Content-Length", contentLength_);
    SetField("Content-Type", contentType_);
    return firstLine_;
}

int HTTPResponseHeader::OnField(const std::string& name, const std::string& value)
{
    if (name == "Content-Length") {
        std::istringstream number(value);
        int length = 0;
        if (number >> length) contentLength_ = length;
    } else if (name == "Content-Type") {
        // Taken whole, blanks included, where the request header keeps just the first word.
        contentType_ = value;
    }
    return 1;
}

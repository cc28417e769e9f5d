/*
 * Maps a numeric method code to its constant text, with a fallback for unlisted codes.
 */
#include "service/HttpMethod.h"

const char* HttpMethodName(int code)
{
    switch (code) {
    case HttpGet:
        return "GET";
    case HttpPut:
        return "PUT";
    case HttpHead:
        return "HEAD";
    case HttpPost:
        return "POST";
    default:
        return "UNKNOWN";
    }
}

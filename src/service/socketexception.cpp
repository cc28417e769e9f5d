/*
 * Builds the message once, at construction, in the exception's own buffer.
 */
#include "service/socketexception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

socketexception::socketexception() : socketexception(errno) {}

socketexception::socketexception(int code) : code_(code)
{
    if (strerrordesc_np(code)) {
        const char* text = strerror_r(code, message_, sizeof message_);
        // The GNU strerror_r may return a constant text instead of filling the buffer.
        if (text != message_) std::snprintf(message_, sizeof message_, "%s", text);
    } else {
        // Code 5000 ends in "error 5000 (00001388)".
        std::snprintf(message_, sizeof message_, "socket exception: error %d (%08X)", code,
                      static_cast<unsigned>(code));
    }
}

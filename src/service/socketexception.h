#pragma once

#include <exception>

// A socket error with the system's error code. Each exception keeps its own message, so
// threads that raise them at the same time do not overwrite each other's text.
class socketexception : public std::exception
{
public:
    // Takes the code from the system's last error.
    socketexception();
    explicit socketexception(int code);

    int Code() const { return code_; }
    // The system's text for the code, or "socket exception: error %d (%08X)" when it has none.
    const char* what() const noexcept override { return message_; }

private:
    int code_;
    char message_[256];
};

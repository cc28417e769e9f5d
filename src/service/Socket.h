#pragma once

#include <netinet/in.h>

// One internet stream socket, closed by the destructor.
class Socket
{
public:
    // Creates a socket; throws socketexception when the system refuses.
    Socket();
    // Takes over a handle; -1 for none.
    explicit Socket(int handle) noexcept : handle_(handle) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { Close(); }

    void Close();
    // Ends one or both directions (SHUT_RD, SHUT_WR, SHUT_RDWR) of a connection without closing
    // the handle: a thread blocked on that direction returns at once. Nothing for no handle.
    void ShutDown(int how);
    // Non-zero when binding to the address succeeded; the address is kept.
    int Bind(const sockaddr_in& address);
    // Listens with a backlog of 5; non-zero on success.
    int Listen();
    // Accepts a pending connection into the client, closing what the client held: 1. When none
    // could be accepted: 0, the client unchanged and errno telling why.
    int AcceptInto(Socket& client);
    // Non-zero when the socket can be read within the time-out. A readable wake handle ends the
    // wait early with 0. Throws socketexception on a system error.
    int WaitReadable(int timeoutMs, int wakeHandle = -1);
    // Receive and send time-outs of the connection, so that no peer holds it for longer.
    void SetTimeouts(int timeoutMs);

    int Handle() const { return handle_; }
    const sockaddr_in& Address() const { return address_; }

private:
    int handle_ = -1;
    sockaddr_in address_{};
};

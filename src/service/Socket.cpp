/*
 * Wraps a TCP socket handle for a server: bind, listen, then wait for readiness and accept. The
 * listening handle is non-blocking, so WaitReadable does the waiting and AcceptInto returns at
 * once. Creation and waiting report system errors by exception; bind, listen and accept report
 * them by a 0 result.
 */
#include "service/Socket.h"

#include "service/socketexception.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

Socket::Socket() : handle_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    if (handle_ < 0) throw socketexception();
}

void Socket::Close()
{
    if (handle_ >= 0) close(handle_);
    // Marks the handle as gone, so a second Close or the destructor does nothing.
    handle_ = -1;
}

void Socket::ShutDown(int how)
{
    if (handle_ >= 0) shutdown(handle_, how);
}

int Socket::Bind(const sockaddr_in& address)
{
    address_ = address;
    // A restart must find the port free while the connections of the last run wait out their close.
    int on = 1;
    setsockopt(handle_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    return bind(handle_, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) == 0;
}

int Socket::Listen()
{
    if (listen(handle_, 5) != 0) return 0;
    // A connection that vanishes between the wait and the accept must not block the accepting worker.
    int flags = fcntl(handle_, F_GETFL);
    return flags >= 0 && fcntl(handle_, F_SETFL, flags | O_NONBLOCK) == 0;
}

int Socket::AcceptInto(Socket& client)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    int handle = accept4(handle_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (handle < 0) return 0;
    client.Close();
    client.handle_ = handle;
    client.address_ = peer;
    return 1;
}

int Socket::WaitReadable(int timeoutMs, int wakeHandle)
{
    // poll skips negative handles, so a closed socket would just wait out the time-out.
    if (handle_ < 0) throw socketexception(EBADF);
    pollfd handles[2] = {{handle_, POLLIN, 0}, {wakeHandle, POLLIN, 0}};
    int ready = poll(handles, wakeHandle >= 0 ? 2 : 1, timeoutMs);
    if (ready < 0) {
        // An interrupted wait counts as nothing readable; the caller can wait again.
        if (errno == EINTR) return 0;
        throw socketexception();
    }
    if (handles[0].revents & POLLNVAL) throw socketexception(EBADF);
    // Checked before the socket, so a stop wins when both are ready.
    if (wakeHandle >= 0 && handles[1].revents != 0) return 0;
    return handles[0].revents != 0;
}

void Socket::SetTimeouts(int timeoutMs)
{
    // 2500 ms becomes 2 seconds and 500000 microseconds.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(handle_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(handle_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

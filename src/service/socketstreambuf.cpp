/*
 * Buffers a connected socket's traffic for the standard stream classes. When the get area runs
 * dry, underflow refills it with whatever one successful recv brings; written bytes gather in the
 * put area until it is full or flushed, and sync then sends them all. The deadline limits reads
 * only, through WaitForInput, and has no effect on sends.
 */
#include "service/socketstreambuf.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

socketstreambuf::socketstreambuf(int handle)
    : handle_(handle), put_(std::make_unique_for_overwrite<char[]>(BufferSize))
{
    setp(put_.get(), put_.get() + BufferSize);
}

socketstreambuf::~socketstreambuf() = default;

socketstreambuf::int_type socketstreambuf::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // The read buffer is made at the first read, so a stream that only writes does without it.
    if (!get_) get_ = std::make_unique_for_overwrite<char[]>(BufferSize);
    const bool limited = deadline_ != Clock::time_point::max();
    ssize_t received;
    for (;;) {
        // Each retry waits anew against the same deadline, so interrupted or spurious wake-ups
        // gain no extra time.
        if (limited && !WaitForInput()) return traits_type::eof();
        // After the wait the receive must not block: readiness can be spurious.
        received = recv(handle_, get_.get(), BufferSize, limited ? MSG_DONTWAIT : 0);
        if (received >= 0) break;
        if (errno == EINTR) continue;
        if (limited && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        break;
    }
    if (received <= 0) return traits_type::eof(); // closed, failed or timed out
    setg(get_.get(), get_.get(), get_.get() + received);
    return traits_type::to_int_type(*gptr());
}

socketstreambuf::int_type socketstreambuf::overflow(int_type c)
{
    if (sync() != 0) return traits_type::eof();
    // An eof argument asks for a flush only. Otherwise the successful sync has emptied the put
    // area, so there is room for c.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int socketstreambuf::sync()
{
    char* next = pbase();
    while (next < pptr()) {
        // No signal: a peer that has gone away fails the send instead of ending the process.
        ssize_t sent = send(handle_, next, static_cast<std::size_t>(pptr() - next), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            // Keep the unsent bytes at the front of the put area.
            std::size_t left = static_cast<std::size_t>(pptr() - next);
            // The two ranges may overlap, hence memmove. If 500 of 2048 bytes went out, 1548 move
            // to the front and a later sync starts with them.
            std::memmove(put_.get(), next, left);
            setp(put_.get(), put_.get() + BufferSize);
            pbump(static_cast<int>(left));
            return -1;
        }
        next += sent;
        sent_ += static_cast<std::size_t>(sent);
    }
    setp(put_.get(), put_.get() + BufferSize);
    return 0;
}

bool socketstreambuf::WaitForInput()
{
    for (;;) {
        // Rounded up, so that a remaining 0.4 ms waits as 1 ms instead of counting as expired.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        if (left <= 0) {
            timedOut_ = true;
            return false;
        }
        pollfd socket{handle_, POLLIN, 0};
        int ready = poll(&socket, 1, left > INT_MAX ? INT_MAX : static_cast<int>(left));
        if (ready > 0) return true;
        // A failed poll ends the input without setting timedOut_; a result of 0 goes round again
        // to check the clock.
        if (ready < 0 && errno != EINTR) return false;
    }
}

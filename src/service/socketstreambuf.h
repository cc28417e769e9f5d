#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <streambuf>

// A connected socket as a character stream buffer with 2048 bytes each way. The socket is not
// owned. What is left in the put area at destruction is not sent: the owner flushes before.
class socketstreambuf : public std::streambuf
{
public:
    using Clock = std::chrono::steady_clock;

    explicit socketstreambuf(int handle);
    socketstreambuf(const socketstreambuf&) = delete;
    socketstreambuf& operator=(const socketstreambuf&) = delete;
    ~socketstreambuf() override;

    static constexpr std::size_t BufferSize = 2048;

    // Past the deadline every read ends the input, however the peer paces its bytes, so no
    // client can hold the connection by sending a little at a time. None at construction.
    void SetDeadline(Clock::time_point deadline) { deadline_ = deadline; }
    // Whether the input ended at the deadline (and not because the peer closed).
    bool TimedOut() const { return timedOut_; }
    // Bytes that went out to the socket so far.
    std::size_t Sent() const { return sent_; }
    // Drops what waits in the put area unsent.
    void DiscardOutput() { setp(put_.get(), put_.get() + BufferSize); }

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    // Sends the whole put area; -1 when the connection fails first.
    int sync() override;

private:
    // Waits until the socket is readable or the deadline passes: whether it is readable.
    bool WaitForInput();

    int handle_;
    std::unique_ptr<char[]> put_;
    std::unique_ptr<char[]> get_;
    Clock::time_point deadline_ = Clock::time_point::max();
    bool timedOut_ = false;
    std::size_t sent_ = 0;
};

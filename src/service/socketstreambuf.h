#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

// A connected socket as a character stream buffer with 2048 bytes each way. The socket is not
// owned. What is left in the put area at destruction is not sent: the owner flushes before.
class socketstreambuf : public std::streambuf
{
public:
    explicit socketstreambuf(int handle);
    socketstreambuf(const socketstreambuf&) = delete;
    socketstreambuf& operator=(const socketstreambuf&) = delete;
    ~socketstreambuf() override;

    static constexpr std::size_t BufferSize = 2048;

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    // Sends the whole put area; -1 when the connection fails first.
    int sync() override;

private:
    int handle_;
    std::unique_ptr<char[]> put_;
    std::unique_ptr<char[]> get_;
};

/*
 * Tests the stream buffer over a socket, the waiting and accepting of Socket, and the texts of
 * socketexception. The stream tests wrap the near end of a connected pair in a socketstreambuf and
 * an iostream, and use raw calls on the far end, so they see which bytes crossed and when. The
 * near end has to be shut down before the far end is read to its end, or that read would block.
 * The Socket tests use a loopback listener whose port the system picks.
 */
#include "service/Socket.h"
#include "service/socketexception.h"
#include "service/socketstreambuf.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

// Two connected stream sockets; the test reads and writes the far end directly.
class SocketPair
{
public:
    SocketPair() { socketpair(AF_UNIX, SOCK_STREAM, 0, ends_); }
    ~SocketPair()
    {
        for (int end : ends_)
            if (end >= 0) close(end);
    }
    int Near() const { return ends_[0]; }
    int Far() const { return ends_[1]; }
    void CloseFar()
    {
        close(ends_[1]);
        // Keeps the destructor from closing the number again, which by then could belong to
        // another descriptor.
        ends_[1] = -1;
    }

private:
    int ends_[2] = {-1, -1};
};

// Everything that reaches the far end until the near end closes its sending side.
std::string ReadFar(int far)
{
    std::string all;
    char buffer[8192];
    ssize_t n;
    // Blocks while the near end can still send, so callers shut that side down first.
    while ((n = recv(far, buffer, sizeof buffer, 0)) > 0)
        all.append(buffer, static_cast<std::size_t>(n));
    return all;
}

TEST(SocketStreamTest, LongOutputGoesOutWholeInBufferSizedSends)
{
    SocketPair pair;
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += static_cast<char>('a' + i % 26);
    {
        socketstreambuf buffer(pair.Near());
        std::iostream stream(&buffer);
        // 2047 characters still fit the buffer, so the non-blocking probe below has to find
        // nothing.
        stream << text.substr(0, 2047);
        char probe[4];
        EXPECT_EQ(recv(pair.Far(), probe, sizeof probe, MSG_DONTWAIT), -1)
            << "nothing before the buffer fills";
        // The remaining 2953 characters overflow the buffer, and the flush sends the tail. Nobody
        // reads meanwhile; the socket itself holds the 5000 bytes.
        stream << text.substr(2047);
        stream.flush();
        EXPECT_TRUE(stream.good());
    }
    shutdown(pair.Near(), SHUT_WR);
    EXPECT_EQ(ReadFar(pair.Far()), text);
}

TEST(SocketStreamTest, UnflushedOutputIsNotSentAtDestruction)
{
    SocketPair pair;
    {
        socketstreambuf buffer(pair.Near());
        std::iostream stream(&buffer);
        // No flush follows, so the text is still in the buffer when the inner block destroys it.
        stream << "left over";
    }
    shutdown(pair.Near(), SHUT_WR);
    EXPECT_EQ(ReadFar(pair.Far()), "");
}

TEST(SocketStreamTest, InputInPiecesReadsAsOneStream)
{
    SocketPair pair;
    std::thread writer([&] {
        // The cuts fall inside the request line and between a carriage return and its line feed,
        // where a reader that treats each receive as a unit would go wrong.
        for (const char* piece : {"GET /a", " HTTP/1.0\r", "\nX: y\r\n", "\r\n"}) {
            send(pair.Far(), piece, std::char_traits<char>::length(piece), 0);
            std::this_thread::yield();
        }
        // The close is what ends the input; without it the reader below would wait for ever.
        pair.CloseFar();
    });
    socketstreambuf buffer(pair.Near());
    std::iostream stream(&buffer);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string all((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The thread changes the pair in CloseFar, so it has to end before the pair is destroyed.
    writer.join();
    EXPECT_EQ(all, "GET /a HTTP/1.0\r\nX: y\r\n\r\n");
}

TEST(SocketStreamTest, PeerThatClosesEndsTheInputAndFailsTheOutput)
{
    SocketPair pair;
    pair.CloseFar();
    socketstreambuf buffer(pair.Near());
    std::iostream stream(&buffer);
    EXPECT_EQ(stream.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(stream.eof());
    // The failed read left the stream in a state in which the insertion would be skipped, and no
    // send would be tried.
    stream.clear();
    stream << "answer" << std::flush;
    EXPECT_TRUE(stream.bad()) << "a send to a closed peer fails the stream and raises no signal";
}

TEST(SocketStreamTest, DeadlineEndsTheInputAndTellsItFromAClose)
{
    SocketPair pair;
    send(pair.Far(), "ab", 2, 0);
    socketstreambuf buffer(pair.Near());
    // The deadline is set just before the clock below starts, so the measured wait can fall a
    // little short of 50 ms; the lower bound is 45.
    buffer.SetDeadline(socketstreambuf::Clock::now() + std::chrono::milliseconds(50));
    std::iostream stream(&buffer);
    auto start = std::chrono::steady_clock::now();
    std::string all((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(all, "ab");
    EXPECT_TRUE(buffer.TimedOut());
    EXPECT_GE(waited, std::chrono::milliseconds(45));
    EXPECT_LT(waited, std::chrono::milliseconds(1000));

    SocketPair closing;
    send(closing.Far(), "c", 1, 0);
    closing.CloseFar();
    socketstreambuf closed(closing.Near());
    // Ten seconds away, so only the close can end this input, and TimedOut has to stay false.
    closed.SetDeadline(socketstreambuf::Clock::now() + std::chrono::seconds(10));
    std::iostream input(&closed);
    EXPECT_EQ(input.get(), 'c');
    EXPECT_EQ(input.get(), std::char_traits<char>::eof());
    EXPECT_FALSE(closed.TimedOut());
}

TEST(SocketStreamTest, WaitReadableTimesOutAndWakesEarly)
{
    // The port stays 0, so the system picks a free one; no client ever connects to it.
    Socket listening;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_TRUE(listening.Bind(address));
    ASSERT_TRUE(listening.Listen());

    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(listening.WaitReadable(50), 0);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(45));
    EXPECT_LT(waited, std::chrono::milliseconds(1000));

    SocketPair wake;
    send(wake.Far(), "x", 1, 0);
    start = std::chrono::steady_clock::now();
    // The byte is already waiting on the second handle, so the wait ends at once. The result is
    // still 0, because the listener itself has nothing to accept.
    EXPECT_EQ(listening.WaitReadable(10000, wake.Near()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));

    Socket none(-1);
    EXPECT_THROW(none.WaitReadable(0), socketexception) << "a wait on no socket is a system error";
    // 1 << 20 is 1048576, far above the descriptors a test opens. The wait of 0 ms shows that the
    // error itself is reported, not a time-out.
    Socket neverOpened(1 << 20);
    EXPECT_THROW(neverOpened.WaitReadable(0), socketexception);
}

TEST(SocketStreamTest, AcceptFailureLeavesTheClientAlone)
{
    Socket listening;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_TRUE(listening.Bind(address));
    ASSERT_TRUE(listening.Listen());
    Socket client(-1);
    // With no client waiting, the call returns at once instead of blocking, and errno says why.
    EXPECT_EQ(listening.AcceptInto(client), 0);
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_EQ(client.Handle(), -1);
}

TEST(SocketExceptionTest, MessagePerExceptionAndFallbackText)
{
    socketexception refused(ECONNREFUSED);
    // 123456 is 1E240 in hexadecimal, padded to eight digits in the text. Both exceptions exist
    // before either text is read, so a buffer shared between them would show up as equal texts.
    socketexception unknown(123456);
    EXPECT_STREQ(unknown.what(), "socket exception: error 123456 (0001E240)");
    EXPECT_STRNE(refused.what(), unknown.what()) << "each exception keeps its own text";
    EXPECT_EQ(refused.Code(), ECONNREFUSED);
    socketexception copy = refused;
    EXPECT_STREQ(copy.what(), refused.what());
    EXPECT_EQ(copy.Code(), ECONNREFUSED);
}

} // namespace

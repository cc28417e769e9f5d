/*
 * Gives the tests a plain blocking socket client and the expected texts to compare with. Get
 * builds a request for Exchange, which connects, sends and collects bytes until the server closes.
 * Failures come back as -1 or an empty string instead of exceptions, so the tests can check for
 * them like any other result.
 */
#include "ServiceTestSupport.h"

#include <arpa/inet.h>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

int Connect(int port)
{
    int handle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port);
    // A failed socket call needs no check of its own, since connect fails on -1 as well.
    if (connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(handle);
        return -1;
    }
    return handle;
}

std::string ReadAll(int handle, int timeoutMs)
{
    // The microseconds must stay below one million, hence the split: 1500 ms becomes 1 s and
    // 500000 us. The limit applies to each recv, not to the whole read.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string received;
    char buffer[4096];
    for (;;) {
        ssize_t n = recv(handle, buffer, sizeof buffer, 0);
        // A close, a reset and a time-out all end here, and the caller gets what had arrived
        // without being told which it was.
        if (n <= 0) break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    return received;
}

std::string Exchange(int port, const std::string& request, bool closeSending)
{
    int handle = Connect(port);
    if (handle < 0) return "";
    // The server may have closed already; without MSG_NOSIGNAL the send could end the test process
    // with SIGPIPE.
    send(handle, request.data(), request.size(), MSG_NOSIGNAL);
    // Closes one direction only: the server sees the end of input and can still answer.
    if (closeSending) shutdown(handle, SHUT_WR);
    std::string answer = ReadAll(handle, 20000);
    close(handle);
    return answer;
}

std::string Get(int port, const std::string& path)
{
    return Exchange(port, "GET " + path + " HTTP/1.0\r\n\r\n", false);
}

std::string ListeningAddress(int port)
{
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line); // column titles
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        std::size_t colon = local.find(':');
        // 0A is the listening state, and the port is written in hexadecimal, so 1F90 matches 8080.
        if (state == "0A" && std::stoi(local.substr(colon + 1), nullptr, 16) == port)
            return local.substr(0, colon);
    }
    return "";
}

std::string Answer(const std::string& statusLine, const std::string& type, const std::string& body)
{
    // The order of the two fields is part of the expectation, because answers are compared as
    // whole strings.
    return statusLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nContent-Type: " + type +
           "\r\n\r\n" + body;
}

std::string NotFound()
{
    return Answer("HTTP/1.0 404 Not found", "application/octet-stream", "");
}

#pragma once

#include "FreePort.h"

#include <string>

// Connects to 127.0.0.1:port, sends the bytes, closes the sending side when asked, and reads
// until the server closes (a reset counts as the end). Empty when the server sent nothing.
std::string Exchange(int port, const std::string& request, bool closeSending = true);
// A GET of the path (with its leading "/") as a complete HTTP/1.0 request.
std::string Get(int port, const std::string& path);

// A connected socket on 127.0.0.1:port, -1 when refused; the caller closes it.
int Connect(int port);
// Reads until the peer closes or the receive times out after the milliseconds.
std::string ReadAll(int handle, int timeoutMs);

// The local address of the socket listening on the port, as /proc/net/tcp writes it
// ("0100007F" for 127.0.0.1), or empty when none listens.
std::string ListeningAddress(int port);

// The whole answer for a status, type and body, byte for byte.
std::string Answer(const std::string& statusLine, const std::string& type, const std::string& body);
// The server's 404 answer.
std::string NotFound();

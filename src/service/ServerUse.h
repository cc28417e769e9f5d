#pragma once

class HTTPServiceContextProvider;

// The server's use count, used on the user-interface thread: the first use starts the server,
// giving back the last one stops it.

// Takes a use, starting the server on the address and port when none runs: non-zero. When the
// server cannot start there (the port is taken, the address is not one of this machine), no use
// is taken and the answer is 0.
int StartServer(const char* address, int port, HTTPServiceContextProvider* provider);
// StartServer on the address and port of section Server of the settings.
int AcquireServer(HTTPServiceContextProvider* provider);
// Gives a use back; the last one stops the server.
void ReleaseServer();
int IsServerRunning();
// At start-up: AcquireServer when the setting Running of section Server is on; else 0.
int StartServerIfEnabled(HTTPServiceContextProvider* provider);

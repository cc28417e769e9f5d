#pragma once

// Starts the window layer on first use: the built-in control classes, the wait cursor, and the end of
// mouse modes when the program loses the input.
class WindowLayer {
public:
    static void Ensure();
};

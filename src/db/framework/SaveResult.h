#pragma once

#include <string>

// How a save ended: written whole, or not at all with the driver's message.
struct SaveResult {
    bool saved = false;
    std::string message;
};

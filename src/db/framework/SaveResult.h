#pragma once

#include <string>
#include <vector>

// How a save ended: written whole, or not at all with the driver's message. A save written whole
// may still name changes it could not store (rows whose id another row holds too).
struct SaveResult {
    bool saved = false;
    std::string message;
    std::vector<std::string> unsaved;
};

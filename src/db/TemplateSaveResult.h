#pragma once

#include <string>

// How a save of a template ended: saved whole, or not at all with the driver's message.
struct TemplateSaveResult {
    bool saved = false;
    std::string message;
};

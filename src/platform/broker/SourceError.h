#pragma once

#include <string>

// A failure as the data source reports it: its native code (never 0) and "state: message".
struct SourceError {
    int code = -1;
    std::string text;
};

#pragma once

#include "platform/win/base/WinTypes.h"

class Page;
class PrinterServer;

// The page region a printer server's printers share: the rectangle still free on the current page,
// in the medium's logical units with y growing downward.
struct ServerRegion {
    RECT rect{};
    PrinterServer* server = nullptr; // not owned
    Page* medium = nullptr;          // not owned
};

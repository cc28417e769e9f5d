#pragma once

#include "views/drawing/DCSetup.h"

// An item while printing: one logical unit per device pixel, placed by the origins the print job
// gave the context. Every answer but the mode is the context's own current value.
class PrinterItemDCSetup : public DCSetup
{
public:
    int GetMapMode(CDC& dc) override;
    SIZE GetViewportExtent(CDC& dc) override;
    SIZE GetWindowExtent(CDC& dc) override;
    POINT GetViewportOrigin(CDC& dc) override;
    POINT GetWindowOrigin(CDC& dc) override;
};

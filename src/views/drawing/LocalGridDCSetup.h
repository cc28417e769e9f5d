#pragma once

#include "views/drawing/GridDCSetup.h"

// The cell area in its own coordinates: device (0, 0) is the cell area's top-left pixel.
class LocalGridDCSetup : public GridDCSetup
{
public:
    using GridDCSetup::GridDCSetup;

    POINT GetViewportOrigin(CDC& dc) override;
};

#pragma once

#include "printing/MediaPrintJob.h"

// The activity list printout: every activity of the open plan with its placed days, who works
// them, when and how long.
class ActivitySchedulePrintJob : public MediaPrintJob
{
protected:
    bool IsLandscape() const override;
    void Layout(Page* medium) override;
};

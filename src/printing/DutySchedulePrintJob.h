#pragma once

#include "printing/MediaPrintJob.h"

// The work-schedule printout: day by day over the open plan's period, each employee's duties with
// the activity they serve, their times, hours and totals.
class DutySchedulePrintJob : public MediaPrintJob
{
protected:
    bool IsLandscape() const override;
    void Layout(Page* medium) override;
};

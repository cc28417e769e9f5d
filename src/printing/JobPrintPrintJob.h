#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "printing/MediaPrintJob.h"

// The job descriptions of the open plan's activities that have man-days and overlap the period.
class JobPrintPrintJob : public MediaPrintJob
{
public:
    explicit JobPrintPrintJob(const Range<Time>& period) : period_(period) {}

    const Range<Time>& GetPeriod() const { return period_; }

protected:
    bool IsLandscape() const override;
    void Layout(Page* medium) override;

private:
    Range<Time> period_;
};

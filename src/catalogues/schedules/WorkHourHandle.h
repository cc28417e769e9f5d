#pragma once

#include "core/catalogues/WorkHourDay.h"

// One weekday row of the schedule editor: edits go to the buffer; the profile's day changes only
// when the row is written back.
class WorkHourHandle
{
public:
    WorkHourHandle(WorkHourDay* day, int weekday) : day_(day), buffer_(*day), weekday_(weekday) {}

    WorkHourDay& GetBuffer() { return buffer_; }
    const WorkHourDay& GetBuffer() const { return buffer_; }
    // 0 is Monday, 6 Sunday.
    int GetWeekday() const { return weekday_; }
    void WriteBack() { *day_ = buffer_; }
    void Reload() { buffer_ = *day_; }

private:
    WorkHourDay* day_; // inside the edited profile
    WorkHourDay buffer_;
    int weekday_;
};

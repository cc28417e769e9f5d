#pragma once

#include "core/framework/SimpleString.h"
#include "core/time/Range.h"
#include "core/time/TimeSpan.h"

// A duty type: a named shift within one day, with its net working time. Listed by sequence, then id.
class VagtType
{
public:
    VagtType(int id, int sequence, const Range<TimeSpan>& period, const TimeSpan& workTime, const char* title,
             int freeDuty);
    // Only for lookup keys.
    VagtType(int id, int sequence);
    VagtType(const VagtType&) = delete;
    VagtType& operator=(const VagtType&) = delete;

    const Range<TimeSpan>& GetPeriod() const { return period_; }
    void SetPeriod(const Range<TimeSpan>& period) { period_ = period; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    int GetSequence() const { return sequence_; }
    const TimeSpan& GetWorkTime() const { return workTime_; }
    void SetWorkTime(const TimeSpan& workTime) { workTime_ = workTime; }
    const char* GetTitle() const { return title_.Chars(); }
    void SetTitle(const char* title) { title_.AssignChars(title); }
    int GetFreeDuty() const { return freeDuty_; }

private:
    // Offsets from the start of the day.
    Range<TimeSpan> period_;
    int id_;
    int sequence_;
    TimeSpan workTime_;
    SimpleString title_;
    int freeDuty_;
};

#pragma once

#include "core/catalogues/WorkHourDay.h"
#include "core/framework/SimpleString.h"
#include "core/framework/UseCounted.h"

#include <array>

// A named working week (shown as a schedule); each employee that uses it holds one reference.
// Listed by sequence, then id.
class WorkHourProfile : public UseCounted
{
public:
    static constexpr int DaysPerWeek = 7;

    WorkHourProfile(int id, int sequence, const char* title, int hidden);
    // Only for lookup keys.
    WorkHourProfile(int id, int sequence);

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    int GetSequence() const { return sequence_; }
    void SetSequence(int sequence) { sequence_ = sequence; }
    int IsHidden() const { return hidden_; }
    const char* GetTitle() const { return title_.Chars(); }
    void SetTitle(const char* title) { title_ = SimpleString(title); }
    // Index 0 is Monday, 6 Sunday.
    std::array<WorkHourDay, DaysPerWeek>& GetDays() { return days_; }
    const std::array<WorkHourDay, DaysPerWeek>& GetDays() const { return days_; }
    // The sum of the days' net minutes.
    int WeekTotalMinutes() const;

private:
    std::array<WorkHourDay, DaysPerWeek> days_{};
    SimpleString title_;
    int id_;
    int sequence_;
    int hidden_;
};

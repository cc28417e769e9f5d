#pragma once

struct WorkHourDay;

// One row of the employee's schedule: a weekday of the profile shown, read only.
class EmployeeWorkHourHandle
{
public:
    EmployeeWorkHourHandle(const WorkHourDay& day, int weekday) : day_(day), weekday_(weekday) {}
    const WorkHourDay& GetDay() const { return day_; }
    // 0 is Monday.
    int GetWeekday() const { return weekday_; }

private:
    const WorkHourDay& day_;
    int weekday_;
};

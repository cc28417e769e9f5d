#include "db/framework/LoadProgress.h"

#include "core/framework/StatusProgress.h"
#include "core/time/Day.h"

namespace
{

Day<Time>& LoadProgressDay()
{
    static Day<Time> day;
    return day;
}

Day<TimeSpan>& TemplateLoadProgressDay()
{
    static Day<TimeSpan> day;
    return day;
}

} // namespace

void BeginLoadProgress(const char* caption, const Time& start, int days)
{
    SetStatusProgressText(caption);
    BeginStatusProgress(1, days);
    LoadProgressDay() = Day<Time>(start);
}

void RestartLoadProgressDay(const Time& start)
{
    LoadProgressDay() = Day<Time>(start);
}

void AdvanceLoadProgress(const Time& rowStart)
{
    const Day<Time> target(rowStart);
    Day<Time>& cursor = LoadProgressDay();
    while (cursor < target) {
        StepStatusProgress();
        Time next = cursor.AsTime();
        cursor = Day<Time>(next.AddDays(1));
    }
}

void BeginTemplateLoadProgress(const char* caption, const TimeSpan& start, int days)
{
    SetStatusProgressText(caption);
    BeginStatusProgress(1, days);
    TemplateLoadProgressDay() = Day<TimeSpan>(start);
}

void RestartTemplateLoadProgressDay(const TimeSpan& start)
{
    TemplateLoadProgressDay() = Day<TimeSpan>(start);
}

void AdvanceTemplateLoadProgress(const TimeSpan& rowStart)
{
    const Day<TimeSpan> target(rowStart);
    Day<TimeSpan>& cursor = TemplateLoadProgressDay();
    while (cursor < target) {
        StepStatusProgress();
        cursor = Day<TimeSpan>(cursor.AsTimeSpan().Plus(TimeSpan(1, 0, 0, 0)));
    }
}

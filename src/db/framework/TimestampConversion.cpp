#include "db/framework/TimestampConversion.h"

#include "db/framework/StorageFailure.h"
#include "db/framework/StoredValues.h"

#include <string>

namespace
{

Time TemplateOrigin()
{
    Time origin;
    origin.SetDate(1990, 1, 1);
    return origin;
}

} // namespace

TIMESTAMP_STRUCT TimeToTimestamp(const Time& t)
{
    TIMESTAMP_STRUCT ts{};
    if (t == Time()) return ts;
    if (!IsStoredMoment(t)) {
        // Neither a NULL nor another year: the write fails, and with it the save.
        const std::string text = "The moment " + MomentText(t) + " cannot be stored: moments run from " +
                                 StoredMomentBounds() + ".";
        ReportStorageFailure(-1, text.c_str());
        ts.year = -1;
        return ts;
    }
    int day = 0, month = 0, year = 0;
    t.GetDate(day, month, year);
    ts.year = static_cast<short>(year);
    ts.month = static_cast<unsigned short>(month);
    ts.day = static_cast<unsigned short>(day);
    ts.hour = static_cast<unsigned short>(t.GetHour());
    ts.minute = static_cast<unsigned short>(t.GetMinute());
    ts.second = static_cast<unsigned short>(t.GetSecond());
    ts.fraction = 0;
    return ts;
}

Time TimestampToTime(const TIMESTAMP_STRUCT& ts)
{
    Time t;
    if (ts.year == 0 && ts.month == 0 && ts.day == 0) return t;
    t.Set(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second);
    return t;
}

Time TimestampToDate(const TIMESTAMP_STRUCT& ts)
{
    Time t = TimestampToTime(ts);
    return t.SetToDateOf(t);
}

TIMESTAMP_STRUCT TimeSpanToTimestamp(const TimeSpan& span)
{
    return TimeToTimestamp(TemplateOrigin().Plus(span));
}

TimeSpan TimestampToTimeSpan(const TIMESTAMP_STRUCT& ts)
{
    return Time::Difference(TimestampToTime(ts), TemplateOrigin());
}

std::ostream& FormatSqlDate(std::ostream& out, const Time& t)
{
    int day = 0, month = 0, year = 0;
    t.GetDate(day, month, year);
    return out << '#' << month << '/' << day << '/' << year << '#';
}

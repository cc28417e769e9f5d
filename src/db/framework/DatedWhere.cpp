#include "db/framework/DatedWhere.h"

#include "db/framework/TimestampConversion.h"

#include <sstream>

std::string DatedWhere(const char* before, const Range<Time>& period, const char* between)
{
    std::ostringstream text;
    text << before;
    FormatSqlDate(text, period.To());
    text << between;
    FormatSqlDate(text, period.From());
    return text.str();
}

Range<Time> StoredDays(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til)
{
    Time from = TimestampToTime(fra);
    Time to = TimestampToTime(til);
    from.SetToDateOf(from);
    to.SetToDateOf(to);
    return Range<Time>(from, to);
}

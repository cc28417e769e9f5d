/*
 * Formats times, spans and id lists for the lines of a dump; a time is cut to the minute.
 */
#include "SavedStateDump.h"

#include <cstdio>

namespace saved_state
{

std::string Text(const Time& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.Year(), t.Month(), t.Day(), t.GetHour(),
                  t.GetMinute());
    return text;
}

std::string Text(const TimeSpan& t)
{
    return std::to_string(t.Seconds()) + "s";
}

std::string Ids(const IdList& ids)
{
    std::string text = "[";
    // The text holds one character until the first id, so {3, 5} gives "[3 5]".
    for (int id : ids)
        text += (text.size() > 1 ? " " : "") + std::to_string(id);
    return text + "]";
}

} // namespace saved_state

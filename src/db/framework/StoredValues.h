#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "platform/broker/TimestampStruct.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

// The bounds within which the program takes what it reads, also from rows that another program
// wrote, and the words that tell the user why a value is outside them. Each check answers an
// empty text for a value it takes, and otherwise the reason, to be read after the row's name.

// Ids run from 1 to the largest signed 32-bit number; 0 is the model's mark for "not stored".
inline constexpr std::int64_t LargestStoredId = 2147483647;
// Why no new row can be stored once the ids have reached it.
inline constexpr const char* IdsUsedUpMessage =
    "The ids of the database are used up: no new row can be stored.";
std::string IdFault(std::int64_t id);
// Why a row of an id that another row also has is left out, or shown but not saved.
std::string SecondRowOfId();
// The same for a column that names another row ("its employee"); 0 names none.
std::string ReferenceFault(const char* what, std::int64_t id);

// Moments run from 1 January 1980 00:00:00 to 1 January 2100 00:00:00, the open end. A plan ends
// at the open end at the latest and its items lie within it, so the bound holds every moment of a
// plan. Writers and loaders of every moment share it.
Time FirstStoredMoment();
Time LastStoredMoment();
bool IsStoredMoment(const Time& t);
// The bounds as the user reads them: "1980-01-01 00:00 to 2100-01-01 00:00".
std::string StoredMomentBounds();
// A moment with its time of day: "2100-01-01 06:00".
std::string MomentText(const Time& t);

// A stored timestamp as the user reads it: "2025-03-04", "2025-03-04 08:30", or "none".
std::string StampText(const TIMESTAMP_STRUCT& ts);
// The date of a moment: "2025-03-04".
std::string DateText(const Time& t);

// A stored moment of a plan, a deadline or a progress date.
std::string ReadStoredMoment(const char* what, const TIMESTAMP_STRUCT& ts, Time& t);
// The same for a moment that may be missing (no value is taken then).
std::string OptionalMomentFault(const char* what, const TIMESTAMP_STRUCT& ts);
// A stored period of a plan: both ends within the bounds, the start before the end, or on it where
// empty periods are taken.
std::string ReadStoredPeriod(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til, Range<Time>& period,
                             bool emptyTaken = false);
// The same as whole days, each end at 00:00:00 of its date.
std::string ReadStoredDays(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til, Range<Time>& period,
                           bool emptyTaken = false);
// A template's period: offsets from its start, stored as 1990-01-01 plus the offset, within the
// same bounds as a plan's moments.
std::string ReadStoredPeriod(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til,
                             Range<TimeSpan>& period, bool emptyTaken = false);

// A count, a length or a number of days that a field of the program holds: from low to high.
std::string NumberFault(const char* what, std::int64_t value, std::int64_t low, std::int64_t high);
// The most days any count of days may hold: those from 1980 to 2100.
inline constexpr std::int64_t LargestDayCount = 43830;
// The most minutes a time of day or a duration may hold: those of the days from 1980 to 2100.
inline constexpr std::int64_t LargestMinutes = LargestDayCount * 1440;
// The largest gap of a relative constraint, as its dialog allows.
inline constexpr std::int64_t LargestConstraintGap = 100000;
// The most weeks of a template, as its dialog allows.
inline constexpr std::int64_t LargestTemplateWeeks = 520;
// The most man-days or planned days of a project, as its property page allows.
inline constexpr std::int64_t LargestManDays = 1000000;

// Why a row whose texts are longer than the program's fields for them is left out, saved they would
// be cut: one the read cut already, or one of more characters than its field holds.
std::string LongTextFault(bool cut, std::initializer_list<std::pair<const char*, std::size_t>> texts = {});

// A text of the row the broker fetched last: its place among the bindings, its name for the user
// and what the binding got of it.
struct FetchedText {
    std::size_t binding;
    const char* what;
    const char* text;
};
class Broker;
// Why a row is left out one of whose texts the program cannot keep whole: binary data, which it
// would save as text, or a text going on after a zero byte, which would end there. Names the first
// such text and what was stored.
std::string OddTextFault(const Broker& broker, std::initializer_list<FetchedText> texts);
// The same for a row that is taken all the same, with what the binding got of the text: its
// column is then kept as stored.
std::string OddTextNote(const Broker& broker, const FetchedText& text);
// The values a colour column holds: the 32 bits of a colour, stored signed or not.
inline constexpr std::int64_t LowestStoredColour = -2147483648LL;
inline constexpr std::int64_t HighestStoredColour = 4294967295LL;

// Reports the row as left out when the reason is not empty, and answers whether it did. A row
// without an id is named by its table alone.
bool LeftOut(const char* table, std::int64_t id, const std::string& reason);

/*
 * Checks values read from the database against the bounds the program keeps and words the reason
 * when one fails. The checks return an empty string for a value they take, so a loader can pass
 * their result straight to LeftOut, which reports the row and tells the loader to skip it. The
 * period readers share ReadPeriod and differ only in the function that builds the range. The text
 * checks ask the broker about the row it fetched last, so they must run before the next fetch.
 */
#include "db/framework/StoredValues.h"

#include "db/framework/LeftOutRows.h"
#include "db/framework/TimestampConversion.h"
#include "platform/broker/Broker.h"

#include <cstdio>

namespace
{

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

// Only the date decides: a stamp with a zero date counts as missing even if its hour is set.
bool IsNoValue(const TIMESTAMP_STRUCT& ts)
{
    return ts.year == 0 && ts.month == 0 && ts.day == 0;
}

std::string PeriodText(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til)
{
    return StampText(fra) + " to " + StampText(til);
}

// The moment of a stored timestamp, or why it is none the program takes.
std::string ReadEnd(const char* what, const TIMESTAMP_STRUCT& ts, Time& t)
{
    if (IsNoValue(ts)) return std::string("its ") + what + " is missing or not a date";
    // The caller's t is set before the bounds are tested, so it may hold a moment that was
    // refused; it stays untouched when the stamp is missing.
    t = TimestampToTime(ts);
    if (!IsStoredMoment(t))
        return std::string("its ") + what + " " + StampText(ts) + " lies outside " + StoredMomentBounds();
    return {};
}

template <class Make>
std::string ReadPeriod(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til, bool emptyTaken, Make make)
{
    Time from, to;
    if (IsNoValue(fra) && IsNoValue(til)) return "its period is missing or not dates";
    if (IsNoValue(fra)) return "the start of its period is missing or not a date";
    if (IsNoValue(til)) return "the end of its period is missing or not a date";
    from = TimestampToTime(fra);
    to = TimestampToTime(til);
    if (!IsStoredMoment(from) || !IsStoredMoment(to))
        return "its period " + PeriodText(fra, til) + " lies outside " + StoredMomentBounds();
    // Runs before the order is tested and gets both ends by reference, so a change it makes to
    // them counts below. It also means that the caller's period is already set when a reversed or
    // empty one is refused.
    make(from, to);
    if (to < from) return "its period " + PeriodText(fra, til) + " ends before it starts";
    if (!emptyTaken && !(from < to)) return "its period " + PeriodText(fra, til) + " is empty";
    return {};
}

} // namespace

std::string IdFault(std::int64_t id)
{
    if (id == 0) return "it has no id";
    if (id < 0 || id > LargestStoredId)
        return "its id " + Number(id) + " lies outside 1 to " + Number(LargestStoredId);
    return {};
}

std::string SecondRowOfId()
{
    return "another row has the same id: the first one read is shown, and no change to it is saved";
}

// Unlike IdFault this takes 0, which names no row. A value of -3 for "employee" gives "its
// employee -3 lies outside 1 to 2147483647".
std::string ReferenceFault(const char* what, std::int64_t id)
{
    if (id < 0 || id > LargestStoredId)
        return std::string("its ") + what + " " + Number(id) + " lies outside 1 to " +
               Number(LargestStoredId);
    return {};
}

Time FirstStoredMoment()
{
    return Time(1, 0);
}

Time LastStoredMoment()
{
    Time end;
    return EndOfTime(end);
}

// Both bounds belong to the range: 2100-01-01 00:00 is taken, one minute later is not.
bool IsStoredMoment(const Time& t)
{
    return FirstStoredMoment() <= t && t <= LastStoredMoment();
}

std::string StoredMomentBounds()
{
    return MomentText(FirstStoredMoment()) + " to " + MomentText(LastStoredMoment());
}

std::string MomentText(const Time& t)
{
    int day = 0, month = 0, year = 0;
    t.GetDate(day, month, year);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month, day, t.GetHour(),
                  t.GetMinute());
    return text;
}

std::string StampText(const TIMESTAMP_STRUCT& ts)
{
    if (IsNoValue(ts)) return "none";
    char text[40];
    // The time is left off only at exact midnight. 08:30:15 shows as 08:30, and 00:00:15 still
    // shows 00:00, since its seconds are not zero.
    if (ts.hour == 0 && ts.minute == 0 && ts.second == 0)
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", ts.year, ts.month, ts.day);
    else
        std::snprintf(text, sizeof text, "%04d-%02u-%02u %02u:%02u", ts.year, ts.month, ts.day, ts.hour,
                      ts.minute);
    return text;
}

std::string DateText(const Time& t)
{
    int day = 0, month = 0, year = 0;
    t.GetDate(day, month, year);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string ReadStoredMoment(const char* what, const TIMESTAMP_STRUCT& ts, Time& t)
{
    return ReadEnd(what, ts, t);
}

std::string OptionalMomentFault(const char* what, const TIMESTAMP_STRUCT& ts)
{
    Time t;
    // The moment read is thrown away; only the reason is wanted.
    return IsNoValue(ts) ? std::string() : ReadEnd(what, ts, t);
}

std::string ReadStoredPeriod(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til, Range<Time>& period,
                             bool emptyTaken)
{
    return ReadPeriod(fra, til, emptyTaken, [&](Time& from, Time& to) { period = Range<Time>(from, to); });
}

// The ends are cut to their dates before ReadPeriod compares them. 4 March 08:00 to 4 March 17:00
// becomes 4 March to 4 March, which is empty and refused unless emptyTaken is set.
std::string ReadStoredDays(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til, Range<Time>& period,
                           bool emptyTaken)
{
    return ReadPeriod(fra, til, emptyTaken, [&](Time& from, Time& to) {
        from.SetToDateOf(from);
        to.SetToDateOf(to);
        period = Range<Time>(from, to);
    });
}

std::string ReadStoredPeriod(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til,
                             Range<TimeSpan>& period, bool emptyTaken)
{
    // Bounds and order are tested on the stamps as calendar moments, while the range itself is
    // built from offsets. A stamp of 1990-01-03 00:00 passes as a date and is kept as an offset of
    // two days.
    return ReadPeriod(fra, til, emptyTaken, [&](Time&, Time&) {
        period = Range<TimeSpan>(TimestampToTimeSpan(fra), TimestampToTimeSpan(til));
    });
}

// Both limits are taken: with 1 to 520, the value 520 passes and 521 is refused.
std::string NumberFault(const char* what, std::int64_t value, std::int64_t low, std::int64_t high)
{
    if (value >= low && value <= high) return {};
    return std::string("its ") + what + " " + Number(value) + " lies outside " + Number(low) + " to " +
           Number(high);
}

std::string LongTextFault(bool cut, std::initializer_list<std::pair<const char*, std::size_t>> texts)
{
    for (const auto& [text, characters] : texts) {
        std::size_t count = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
        // passed over, so "é", stored as C3 A9, counts once. A null text counts as 0.
        for (const char* p = text; p && *p; ++p)
            count += (static_cast<unsigned char>(*p) & 0xC0) != 0x80 ? 1 : 0;
        // A text that fills its field exactly is taken. Once cut is true, no later text resets it.
        cut = cut || count > characters;
    }
    return cut ? "one of its texts is longer than the program keeps" : std::string();
}

namespace
{
// What a text of the row fetched last held that the program cannot keep whole, for the user, or
// empty: binary data as its bytes in hex (X'00FF'), a text going on after a zero byte quoted with
// each zero as \0.
std::string OddTextDescription(const Broker& broker, const FetchedText& text)
{
    const std::string bytes = broker.FetchedBytes(text.binding);
    std::string stored;
    // Binary data is tested first, so its zero bytes come out as 00 in hex and not as \0.
    if (broker.FetchedBinary(text.binding)) {
        static const char digits[] = "0123456789ABCDEF";
        for (const char byte : bytes) {
            // A plain char may be signed, and a byte such as FF would then give a negative index
            // into digits. As unsigned it is 255: 255 >> 4 and 255 & 15 are both 15, giving "FF".
            const auto value = static_cast<unsigned char>(byte);
            stored += digits[value >> 4];
            stored += digits[value & 15];
        }
        return std::string("its ") + text.what + " is binary data X'" + stored + "'";
    }
    if (bytes.find('\0') == std::string::npos) return {};
    for (const char byte : bytes)
        stored += byte == '\0' ? std::string("\\0") : std::string(1, byte);
    return std::string("its ") + text.what + " \"" + stored + "\" goes on after a zero byte";
}
} // namespace

std::string OddTextFault(const Broker& broker, std::initializer_list<FetchedText> texts)
{
    // Stops at the first text that cannot be kept, so the order of the list decides which one the
    // user reads about.
    for (const FetchedText& text : texts) {
        const std::string odd = OddTextDescription(broker, text);
        if (!odd.empty()) return odd + ", which the program cannot keep";
    }
    return {};
}

std::string OddTextNote(const Broker& broker, const FetchedText& text)
{
    const std::string odd = OddTextDescription(broker, text);
    return odd.empty() ? odd : odd + ", shown as \"" + text.text + "\"";
}

bool LeftOut(const char* table, std::int64_t id, const std::string& reason)
{
    // An empty reason means the row is taken: nothing is reported and the caller goes on with it.
    if (reason.empty()) return false;
    ReportLeftOutRow(table, id == 0 ? std::string() : std::to_string(id), reason);
    return true;
}

/*
 * Turns typed time text into hours, minutes and seconds and back, and reads from the locale how
 * the user writes times. Parse accepts numbers split by the given separator or a single run of
 * digits and leaves ranges unchecked; Format applies its range checks before it writes. The locale
 * queries keep no state and ask QLocale afresh on every call.
 */
#include "controls/TimeEditFormat.h"

#include <QLocale>
#include <QString>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// The hour field of the locale's short time format, as written there ("HH", "h", ...).
QString HourField()
{
    // Takes the first run of one hour letter, so "HH:mm" gives "HH" and "h:mm" gives "h".
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H')) {
            qsizetype end = i;
            while (end < format.size() && format[end] == format[i])
                ++end;
            return format.mid(i, end - i);
        }
    }
    return QString();
}
} // namespace

bool TimeEditFormat::Parse(const char* text, char separator, Value& value)
{
    std::string copy = text ? text : "";
    int separators = 0;
    for (char& c : copy)
        if (c == separator) {
            // sscanf skips blanks, so one set of formats serves whatever separator is in use; the
            // count of separators then picks the format.
            c = ' ';
            ++separators;
        }
    for (std::size_t i = 1; i + 1 < copy.size(); ++i)
        if (copy[i] == '0' && copy[i - 1] == ' ' && std::isdigit(static_cast<unsigned char>(copy[i + 1])))
            copy[i] = ' ';
    // Parts missing from the text stay 0, so 9:45 has 0 seconds.
    value = Value();
    switch (separators) {
    case 1:
        return std::sscanf(copy.c_str(), "%d %d", &value.hours, &value.minutes) == 2;
    case 2:
        return std::sscanf(copy.c_str(), "%d %d %d", &value.hours, &value.minutes, &value.seconds) == 3;
    case 0: {
        // Without a separator the length decides how the digits split: 945 gives 945 / 100 = 9 and
        // 945 % 100 = 45, and 94530 gives 9, 94530 / 100 % 100 = 45 and 30. Empty text fails in
        // sscanf.
        const std::size_t length = copy.size();
        int number = 0;
        if (length > 6 || std::sscanf(copy.c_str(), "%d", &number) != 1) return false;
        if (length <= 2) {
            value.hours = number;
        } else if (length <= 4) {
            value.hours = number / 100;
            value.minutes = number % 100;
        } else {
            value.hours = number / 10000;
            value.minutes = number / 100 % 100;
            value.seconds = number % 100;
        }
        return true;
    }
    default:
        return false;
    }
}

bool TimeEditFormat::Format(const Value& value, int hourLimit, char separator, bool leadingZero, char* buffer,
                            int size)
{
    if (value.hours < 0 || value.minutes < 0 || value.seconds < 0) return false;
    // With a limit of 24, 23:59 is written and 24:00 refused.
    if (value.hours >= hourLimit || value.minutes >= 60 || value.seconds >= 60) return false;
    std::snprintf(buffer, static_cast<std::size_t>(size), leadingZero ? "%02d%c%02d" : "%d%c%02d",
                  value.hours, separator, value.minutes);
    return true;
}

char TimeEditFormat::LocaleSeparator()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != QLatin1Char('h') && format[i] != QLatin1Char('H')) continue;
        while (i < format.size() && (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H')))
            ++i;
        // The first character after the hour field; a quoted or non-ASCII one gives the default.
        if (i < format.size()) {
            const QChar c = format[i];
            if (c.unicode() < 128 && std::ispunct(static_cast<unsigned char>(c.toLatin1())) &&
                c != QLatin1Char('\''))
                return c.toLatin1();
        }
        break;
    }
    return ':';
}

bool TimeEditFormat::LocaleLeadingZero()
{
    const QString field = HourField();
    // A format without an hour field counts as two digits.
    return field.isEmpty() || field.size() >= 2;
}

#include "core/time/DateTexts.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstring>

namespace
{
const char* const WeekdayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

QDate DateOf(const Time& t)
{
    int day, month, year;
    t.GetDate(day, month, year);
    return QDate(year, month, day);
}

// The user's locale: the system's unless the program chose another as its default.
QString FormatDate(const Time& t, const QString& picture)
{
    return QLocale().toString(DateOf(t), picture);
}

// Upper-cases the first character (a whole code point) and nothing else.
QString UpperFirst(const QString& text)
{
    if (text.isEmpty()) return text;
    qsizetype width = 1;
    char32_t first = text.at(0).unicode();
    if (text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) {
        first = QChar::surrogateToUcs4(text.at(0), text.at(1));
        width = 2;
    }
    char32_t upper = QChar::toUpper(first);
    return QString::fromUcs4(&upper, 1) + text.mid(width);
}

char* CopyOut(const QString& text, char* buffer, int size)
{
    if (!buffer || size <= 0) return buffer;
    QByteArray utf8 = text.toUtf8();
    int length = static_cast<int>(utf8.size());
    if (length > size - 1) {
        length = size - 1;
        // Step back over continuation bytes so that no character is cut.
        while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, utf8.constData(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return buffer;
}
} // namespace

char* FormatWeekday(const Time& t, char* buffer, int size)
{
    return CopyOut(UpperFirst(FormatDate(t, QStringLiteral("dddd"))), buffer, size);
}

char* FormatMonthName(const Time& t, char* buffer, int size)
{
    return CopyOut(UpperFirst(FormatDate(t, QStringLiteral("MMMM"))), buffer, size);
}

char* FormatMonthDay(const Time& t, char* buffer, int size)
{
    return CopyOut(UpperFirst(FormatDate(t, QStringLiteral("MMM dd"))), buffer, size);
}

char* FormatShortDate(const Time& t, char* buffer, int size)
{
    if (buffer && size > 0) std::memset(buffer, 0, static_cast<std::size_t>(size));
    // A user without a locale of their own gets the numbers a short date is made of, month first,
    // where the plain locale would spell the month out.
    const QLocale locale;
    const QString format = locale.language() == QLocale::C ? QStringLiteral("M/d/yyyy")
                                                           : locale.dateFormat(QLocale::ShortFormat);
    return CopyOut(locale.toString(DateOf(t), format), buffer, size);
}

std::ostream& WriteShortDate(std::ostream& stream, const Time& t)
{
    char buffer[40];
    return stream << FormatShortDate(t, buffer, sizeof buffer);
}

std::ostream& WriteClockTime(std::ostream& stream, const Time& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", t.GetHour(), t.GetMinute());
    return stream << text;
}

const char* WeekdayName(const Time& t)
{
    return WeekdayNames[t.Weekday()];
}

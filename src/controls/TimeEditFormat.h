#pragma once

// The texts of the time entry field: reading 9:45, 0945 and 945 (and with seconds 9:45:30, 94530),
// writing the canonical form, and the user's separator and leading-zero rule from the locale.
class TimeEditFormat
{
public:
    struct Value {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };
    // No range check: 25:99 reads as 25 hours and 99 minutes.
    static bool Parse(const char* text, char separator, Value& value);
    // Fails for negative parts, hours at or above the limit, minutes or seconds of 60 or more.
    // Seconds are not shown. The buffer holds at least 8 characters.
    static bool Format(const Value& value, int hourLimit, char separator, bool leadingZero, char* buffer,
                       int size);

    // The separator between hours and minutes of the user's short time format, ':' by default.
    static char LocaleSeparator();
    // Whether the user's short time format writes hours with two digits.
    static bool LocaleLeadingZero();
};

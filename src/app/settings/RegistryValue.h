#pragma once

#include "app/settings/ProfileString.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <type_traits>

// One numeric setting. Built from section, key and default it reads the stored text; when it ends
// it writes the value back as bare decimal text, so every use normalises its key.
template <class T> class RegistryValue
{
public:
    RegistryValue(const char* section, const char* key, T defaultValue)
        : text_(section, key, 16), value_(defaultValue)
    {
        text_.SetText(Format(defaultValue).c_str());
        text_.Load();
        value_ = Parse(text_.Text(), defaultValue);
    }
    RegistryValue(const RegistryValue&) = delete;
    RegistryValue& operator=(const RegistryValue&) = delete;
    ~RegistryValue() { text_.SetText(Format(value_).c_str()); }

    T& Value() { return value_; }

    // Leading blanks skipped, reading stops at the first character that cannot continue the number;
    // no number, or one outside the value's 32-bit range, gives the default.
    static T Parse(const char* text, T defaultValue)
    {
        while (*text == ' ' || *text == '\t')
            ++text;
        const char* begin = text;
        if (*begin == '+') ++begin;
        const char* end = begin;
        while (*end == '-' || (*end >= '0' && *end <= '9'))
            ++end;
        long long parsed = 0;
        auto [ptr, ec] = std::from_chars(begin, end, parsed);
        if (ec != std::errc() || ptr == begin) return defaultValue;
        constexpr long long low = std::is_unsigned_v<T> ? 0 : INT_MIN;
        constexpr long long high = std::is_unsigned_v<T> ? 0xFFFFFFFFLL : INT_MAX;
        if (parsed < low || parsed > high) return defaultValue;
        return static_cast<T>(parsed);
    }

private:
    static std::string Format(T value)
    {
        char buffer[24];
        if constexpr (std::is_unsigned_v<T>)
            std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(value));
        else
            std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
        return buffer;
    }

    ProfileString text_;
    T value_;
};

// Writes one numeric setting through, as every setter does: the new value is also the default.
template <class T> void WriteSetting(const char* section, const char* key, T value)
{
    RegistryValue<T> setting(section, key, value);
    setting.Value() = value;
}

// Reads one numeric setting and writes it back normalised.
template <class T> T ReadSetting(const char* section, const char* key, T defaultValue)
{
    RegistryValue<T> setting(section, key, defaultValue);
    return setting.Value();
}

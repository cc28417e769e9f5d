#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

// The minutes a plan coordinate holds: about two thousand years either side of day 0, far beyond
// the calendar, with room left for the days and hours that drawing and dragging add to them. A
// stored value outside the calendar stops at the limit instead of overflowing.
constexpr std::int64_t MinuteCoordinateLimit = std::int64_t{1} << 30;
constexpr int ClampMinutes(std::int64_t minutes)
{
    return static_cast<int>(std::clamp(minutes, -MinuteCoordinateLimit, MinuteCoordinateLimit));
}

// A relative time in seconds, the time type of templates (offsets from the template start).
// Comparisons and arithmetic look at the seconds only. The seconds are 64-bit so that the span
// between any two moments of the calendar, the open end of 2100 included, is exact.
class TimeSpan
{
public:
    static constexpr std::int64_t SecondsPerDay = 86400;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : seconds_(days * SecondsPerDay + hours * std::int64_t{3600} + minutes * std::int64_t{60} + seconds)
    {
    }

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan InitSeconds(std::int64_t seconds)
    {
        TimeSpan span;
        span.seconds_ = seconds;
        return span;
    }

    constexpr std::int64_t Seconds() const { return seconds_; }
    // Whole days, truncated toward zero.
    constexpr int Days() const { return static_cast<int>(seconds_ / SecondsPerDay); }
    // Whole minutes, truncated toward zero, within the coordinate limit.
    constexpr int GetMinutes() const { return ClampMinutes(seconds_ / 60); }

    constexpr TimeSpan& operator+=(const TimeSpan& other)
    {
        seconds_ += other.seconds_;
        return *this;
    }
    constexpr TimeSpan& Subtract(const TimeSpan& other)
    {
        seconds_ -= other.seconds_;
        return *this;
    }
    constexpr TimeSpan Plus(const TimeSpan& other) const { return InitSeconds(seconds_ + other.seconds_); }
    constexpr TimeSpan operator-(const TimeSpan& other) const
    {
        return InitSeconds(seconds_ - other.seconds_);
    }

    // Whole days plus or minus one, at 0 hours.
    constexpr TimeSpan& NextDay()
    {
        seconds_ = (Days() + std::int64_t{1}) * SecondsPerDay;
        return *this;
    }
    constexpr TimeSpan& PrevDay()
    {
        seconds_ = (Days() - std::int64_t{1}) * SecondsPerDay;
        return *this;
    }
    constexpr TimeSpan PostIncrementDay()
    {
        TimeSpan old = *this;
        NextDay();
        return old;
    }
    constexpr TimeSpan PostDecrementDay()
    {
        TimeSpan old = *this;
        PrevDay();
        return old;
    }

    constexpr bool IsValid() const { return mark_ == 0; }

    constexpr bool IsEqual(const TimeSpan& other) const { return seconds_ == other.seconds_; }
    constexpr bool IsNotAfter(const TimeSpan& other) const { return seconds_ <= other.seconds_; }
    constexpr bool operator==(const TimeSpan& other) const { return seconds_ == other.seconds_; }
    constexpr auto operator<=>(const TimeSpan& other) const { return seconds_ <=> other.seconds_; }

private:
    std::int64_t seconds_ = 0;
    // 0 for every span the system builds.
    std::int32_t mark_ = 0;
};

inline bool TimeSpanEqual(const TimeSpan& a, const TimeSpan& b)
{
    return a.IsEqual(b);
}

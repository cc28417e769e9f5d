#pragma once

#include "core/time/Day.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

#include <algorithm>

// A start and an end of a Time, a TimeSpan or a Day of either. Points are tested half-open: the
// start belongs to the range, the end does not; ranges that only touch do not overlap.
template <class T> class Range
{
public:
    constexpr Range() = default;
    constexpr Range(const T& from, const T& to) : from_(from), to_(to) {}

    static constexpr Range Zero() { return Range(); }
    static constexpr Range FromBounds(const T& from, const T& to) { return Range(from, to); }
    static constexpr Range FromDays(const T& from, const T& to) { return Range(from, to); }
    // The days of a day range as moments.
    static Range ConvertFrom(const Range<Day<Time>>& days)
    {
        return Range(days.From().AsTime(), days.To().AsTime());
    }

    constexpr const T& From() const { return from_; }
    constexpr const T& To() const { return to_; }
    T& FromRef() { return from_; }
    T& ToRef() { return to_; }

    // An empty range overlaps nothing, not even a range around it.
    constexpr bool Overlaps(const Range& o) const
    {
        return !IsEmpty() && !o.IsEmpty() && o.from_ < to_ && from_ < o.to_;
    }
    constexpr bool Intersects(const Range& o) const { return Overlaps(o); }
    constexpr bool Encloses(const Range& o) const { return from_ <= o.from_ && o.to_ <= to_; }
    constexpr bool EnclosesRange(const Range& o) const { return Encloses(o); }
    constexpr bool ContainsTime(const T& t) const { return from_ <= t && t < to_; }
    constexpr bool Covers(const T& t) const { return ContainsTime(t); }
    constexpr bool HoldsTime(const T& t) const { return ContainsTime(t); }

    // The later start and the earlier end; empty or inverted when a and b do not overlap.
    static constexpr Range Intersect(const Range& a, const Range& b)
    {
        return Range(std::max(a.from_, b.from_), std::min(a.to_, b.to_));
    }

    constexpr bool IsEmpty() const { return from_ == to_; }
    constexpr bool IsValid() const { return IsValidEnd(from_) && IsValidEnd(to_) && from_ <= to_; }

    // Whole days from start to end, truncated toward zero.
    int Length() const { return SpanOf(to_, from_).Days(); }
    int Days() const { return Length(); }

    constexpr bool operator==(const Range&) const = default;

private:
    static constexpr bool IsValidEnd(const Time& t) { return t.IsSet(); }
    static constexpr bool IsValidEnd(const TimeSpan& s) { return s.IsValid(); }
    static constexpr bool IsValidEnd(const Day<Time>& d) { return d.AsTime().IsSet(); }
    static constexpr bool IsValidEnd(const Day<TimeSpan>& d) { return d.AsTimeSpan().IsValid(); }

    static TimeSpan SpanOf(const Time& a, const Time& b) { return Time::Difference(a, b); }
    static TimeSpan SpanOf(const TimeSpan& a, const TimeSpan& b) { return a - b; }
    static TimeSpan SpanOf(const Day<Time>& a, const Day<Time>& b)
    {
        return Time::Difference(a.AsTime(), b.AsTime());
    }
    static TimeSpan SpanOf(const Day<TimeSpan>& a, const Day<TimeSpan>& b)
    {
        return a.AsTimeSpan() - b.AsTimeSpan();
    }

    T from_{};
    T to_{};
};

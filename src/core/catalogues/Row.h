#pragma once

#include <compare>

// The key of a catalogue entry: ordered by first and, when equal, by second.
template <class T> class Row
{
public:
    constexpr Row() = default;
    constexpr Row(int first, int second) : first_(first), second_(second) {}

    constexpr int First() const { return first_; }
    constexpr int Second() const { return second_; }

    constexpr bool operator==(const Row&) const = default;
    constexpr std::strong_ordering operator<=>(const Row&) const = default;

private:
    int first_ = 0;
    int second_ = 0;
};

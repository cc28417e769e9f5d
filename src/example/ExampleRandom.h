#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The example's one source of chance: the same seed gives the same choices on every machine,
// since only the engine's own numbers are used, never a library distribution.
class ExampleRandom
{
public:
    explicit ExampleRandom(std::uint64_t seed) : engine_(seed) {}

    // 0 .. n - 1; 0 when n is not positive.
    int Below(int n)
    {
        if (n <= 0) return 0;
        return static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
    }
    // low .. high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // True in about percent out of a hundred draws.
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T> const T& Pick(const std::vector<T>& choices)
    {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
    }

private:
    std::mt19937_64 engine_;
};

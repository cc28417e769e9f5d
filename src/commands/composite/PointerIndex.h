#pragma once

#include <cstdint>
#include <vector>

// Numbers keyed by address, in one flat table: no node per key, so recording many objects
// costs neither an allocation each nor a scattered lookup.
class PointerIndex
{
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    // The number stored for the key; None when there is none.
    std::uint32_t Find(const void* key) const;
    // Stores the number for a key not yet present.
    void Insert(const void* key, std::uint32_t value);
    // Room for count keys without growing.
    void Reserve(std::size_t count);
    std::size_t Count() const { return count_; }

private:
    struct Slot {
        const void* key = nullptr;
        std::uint32_t value = None;
    };

    std::size_t SlotOf(const void* key) const;
    void Grow(std::size_t capacity);

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

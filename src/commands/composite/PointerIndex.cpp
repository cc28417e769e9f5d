/*
 * Open-addressing hash table with linear probing. A null key marks a free slot, so null can't be
 * stored. The capacity stays a power of two and at most half the slots fill, so a probe can wrap
 * with a mask and ends at a free slot.
 */
#include "commands/composite/PointerIndex.h"

#include <algorithm>
#include <bit>

std::size_t PointerIndex::SlotOf(const void* key) const
{
    // Fibonacci hashing spreads the aligned addresses over the table.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

std::uint32_t PointerIndex::Find(const void* key) const
{
    if (slots_.empty()) return None;
    for (std::size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i].key == key) return slots_[i].value;
        if (!slots_[i].key) return None;
    }
}

void PointerIndex::Insert(const void* key, std::uint32_t value)
{
    // With 16 slots the ninth key doubles the table.
    if (2 * (count_ + 1) > slots_.size()) Grow(std::max<std::size_t>(16, 2 * slots_.size()));
    std::size_t i = SlotOf(key);
    while (slots_[i].key)
        i = (i + 1) & (slots_.size() - 1);
    slots_[i] = Slot{key, value};
    ++count_;
}

void PointerIndex::Reserve(std::size_t count)
{
    // 20 keys want 40 slots, rounded up to 64.
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, 2 * count));
    if (wanted > slots_.size()) Grow(wanted);
}

void PointerIndex::Grow(std::size_t capacity)
{
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    // Insert counts the keys again as it places them under the new mask.
    count_ = 0;
    for (const Slot& slot : old)
        if (slot.key) Insert(slot.key, slot.value);
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// How a binding's value travels to and from the data source.
enum class SlotKind { Signed, Unsigned, Text, Timestamp };

// The indicator of a slot, with the meanings ODBC gives them: a value of its own, no value, text
// ending at its first zero, or text whose whole length is unknown.
inline constexpr std::int64_t SlotNull = -1;
inline constexpr std::int64_t SlotZeroEnded = -3;
inline constexpr std::int64_t SlotNoTotal = -4;

// One value on its way between a binding and the data source: a number, or text (timestamps
// travel as text). Fetched text fills the text but its last byte, as an ODBC buffer one byte
// shorter would: cut to fit and ended by a zero, the indicator giving the whole length.
struct ValueSlot {
    std::int32_t signedValue = 0;
    std::uint32_t unsignedValue = 0;
    // A fetched integer, whatever its width in the data source.
    std::int64_t fetchedValue = 0;
    std::vector<char> text;
    std::int64_t indicator = 0;
    // Whether the fetched text was binary data, its bytes in the text.
    bool binary = false;
};

// The integer a numeric slot stores. An unsigned value keeps its 32 bits and is stored as the
// signed number they make, as the SQLite ODBC driver stores it, so both paths write the same rows.
inline std::int64_t StoredInteger(SlotKind kind, const ValueSlot& slot)
{
    return kind == SlotKind::Unsigned ? static_cast<std::int32_t>(slot.unsignedValue) : slot.signedValue;
}

// The 32 bits a fetched integer gives a binding of the kind. A number that does not fit them (one
// written wider by another program) gives the one value that no id, count or day may have: the
// smallest signed or the largest unsigned number. A negative number fetched unsigned gives its bits.
inline std::int32_t FetchedSigned(std::int64_t value)
{
    return value < INT32_MIN || value > INT32_MAX ? INT32_MIN : static_cast<std::int32_t>(value);
}
inline std::uint32_t FetchedUnsigned(std::int64_t value)
{
    return value < INT32_MIN || value > std::int64_t{UINT32_MAX} ? UINT32_MAX
                                                                 : static_cast<std::uint32_t>(value);
}

// The length of a text slot's value.
inline std::size_t TextLength(const ValueSlot& slot)
{
    if (slot.indicator >= 0) return static_cast<std::size_t>(slot.indicator);
    std::size_t length = 0;
    while (length < slot.text.size() && slot.text[length])
        ++length;
    return length;
}

#pragma once

#include <cstddef>

// Bytes of a fixed text column buffer for up to `characters` UTF-8 characters and the terminator.
constexpr std::size_t ColumnBufferSize(std::size_t characters)
{
    return 4 * characters + 1;
}

// Names, titles and initials of the master data: at most 50 characters.
inline constexpr std::size_t NameCharacters = 50;
inline constexpr std::size_t NameBufferSize = ColumnBufferSize(NameCharacters);

// Copies a text (null counts as empty) into a column buffer of `size` bytes: at most `characters`
// characters, cut only between characters, always terminated, the rest of the buffer zero.
void CopyColumnText(char* buffer, std::size_t size, const char* text, std::size_t characters);

template <std::size_t Size>
void CopyColumnText(char (&buffer)[Size], const char* text, std::size_t characters)
{
    CopyColumnText(buffer, Size, text, characters);
}

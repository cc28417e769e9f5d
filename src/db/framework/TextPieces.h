#pragma once

#include "db/framework/ColumnText.h"

#include <string>
#include <vector>

// Free texts are stored as numbered pieces of at most 127 characters.
inline constexpr std::size_t PieceCharacters = 127;
inline constexpr std::size_t PieceBufferSize = ColumnBufferSize(PieceCharacters);

// The pieces of a text, each at most `characters` UTF-8 characters, cut only between characters;
// none for an empty text.
std::vector<std::string> SplitIntoPieces(const char* text, std::size_t characters = PieceCharacters);
